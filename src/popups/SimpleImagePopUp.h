#pragma once

#include "popups/SimpleImagePopUpBase.h"

namespace ss {

class Widget;

/// The widget-toolkit template-built picture popup: `PopUpWidget`'s node slides; the backdrop keeps its
/// colour and fades its alpha.
class SimpleImagePopUp : public SimpleImagePopUpBase {
    SS_COMPONENT(SimpleImagePopUp)

    Handle<Widget> Background;
    Handle<Widget> ColoredBackground;
    Handle<Widget> Foreground;
    Handle<Widget> PopUpWidget;

    void OnTick(float value) override;

  protected:
    Node* ObjectForOpenCloseAnimation() override;
    void Awake() override;
    void DisableTouches() override;
};

}  // namespace ss
