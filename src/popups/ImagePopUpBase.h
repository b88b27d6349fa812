#pragma once
// Base of the picture popup: a picture fitted to the screen with up to three buttons under it and an
// optional close button.

#include "platform/core/Handle.h"
#include "popups/PopUpBase.h"

namespace ss {

class Texture;

class ImagePopUpBase : public PopUpBase {
    SS_COMPONENT(ImagePopUpBase)

    /// Button height as a percentage of the picture's height.
    int ButtonsHeightInPercents = 20;
    Handle<Node> CancelButton;
    Handle<Node> LaterButton;
    Handle<Node> YesButton;
    Handle<Node> CloseButton;
    bool ShowCloseButton = false;
    /// Margin around the picture, a percentage of the screen width.
    int MarginPercent = 5;

    virtual void OnTick(float value) = 0;
    void Init(Texture* texture) { Init(texture, 3); }
    virtual void Init(Texture* /*texture*/, int /*buttonCount*/) {}

  protected:
    Node* ObjectForOpenCloseAnimation() override { return &GetNode(); }
    /// Switches off every button, the close button included.
    void DisableTouches() override;
};

}  // namespace ss
