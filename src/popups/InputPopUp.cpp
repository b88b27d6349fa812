/*
 * Keeps the input field, OK button and backdrop in step: the animation progress drives the
 * backdrop's opacity, while each update copies the message's font size to the field and decides
 * whether OK takes touches.
 */
#include "popups/InputPopUp.h"

#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Widget.h"

namespace ss {

void InputPopUp::Awake() {
    // The on-screen keyboard's own text line has nothing to hide on this platform.
    EnableDisableAnimationTick.Add(this, &InputPopUp::OnTick);
    TextPopUpBase::Awake();
}

void InputPopUp::Update() {
    TextInput* input = Input.Get();
    if (input && Message)
        if (Label* label = input->label.Get()) label->SetFontSize(Message->FontSize());
    // Without the IsClosing test, a field holding text would switch the collider on again during
    // the closing slide. A popup with no field reads as empty text, so OK stays blocked.
    if (BlockOkButtonIfEmpty && OkButton && !IsClosing())
        if (BoxCollider* box = OkButton->GetComponent<BoxCollider>()) box->SetEnabled(!InputText().empty());
}

std::string InputPopUp::InputText() const {
    return Input ? Input->Value() : std::string();
}

void InputPopUp::SetPlaceholder(const std::string& text) {
    if (TextInput* input = Input.Get()) {
        input->placeholder = text;
        input->SetValue(input->Value());  // shows the new placeholder while empty
    }
}

void InputPopUp::OnTick(float value) {
    if (Widget* background = Background.Get()) background->SetAlpha(value);
}

}  // namespace ss
