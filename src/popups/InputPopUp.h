#pragma once
// The widget-toolkit input popup. The title, message, caption and button-count operations do nothing on
// it; its `Message` label is reached directly.

#include "popups/InputPopUpBase.h"

namespace ss {

class Label;
class TextInput;
class Widget;

class InputPopUp : public InputPopUpBase {
    SS_COMPONENT(InputPopUp)

    Handle<Widget> Background;
    Handle<TextInput> Input;
    Handle<Label> Message;

    std::string InputText() const override;
    void SetPlaceholder(const std::string& text) override;
    /// Backdrop opacity = progress (no factor).
    void OnTick(float value) override;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ss
