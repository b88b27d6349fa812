/*
 * Lets the physical keys work the on-screen keypad. Update maps digits, Backspace and Return to
 * ButtonKeys, and Press finds the matching button through the Keyboard on the same node and calls
 * its OnClick, so the key reaches listeners by the same events as a tap.
 */
#include "game/KeyboardInput.h"

#include "game/KeyboardButton.h"
#include "game/KeyboardFocus.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/WidgetCamera.h"

namespace ss {
namespace {

bool ReachableByTap(const Node& button) {
    if (!button.ActiveInHierarchy()) return false;
    const Node* hit = WidgetCamera::HitTest(WidgetCamera::ScreenCenterOf(button));
    return hit && (hit == &button || hit->IsChildOf(button));
}

}  // namespace

KeyboardInput::KeyboardInput() = default;

void KeyboardInput::RegisterType() {
    Reflection::Register<KeyboardInput>("KeyboardInput")
        .Field<bool>(
            "enabled", [](const KeyboardInput& k) { return k.Enabled(); },
            [](KeyboardInput& k, const bool& v) { k.SetEnabled(v); });
}

bool KeyboardInput::Press(ButtonKeys key) {
    const Keyboard* keyboard = GetNode().GetComponent<Keyboard>();
    if (!keyboard) return false;
    for (KeyboardButton* button : keyboard->Buttons()) {
        // Covered, hidden or disabled buttons are passed over, and the first match ends the
        // search, so one call clicks at most one button.
        if (button->key != key || !button->IsActiveAndEnabled() || !ReachableByTap(button->GetNode()))
            continue;
        button->OnClick();
        return true;
    }
    return false;
}

void KeyboardInput::Update() {
    // The cast relies on Key_0 to Key_9 having the values 0 to 9. Digits going down in the same
    // frame are entered in ascending order.
    for (int digit = 0; digit <= 9; ++digit)
        if (Input::GetKeyDown(DigitKey(digit))) Press(static_cast<ButtonKeys>(digit));
    if (Input::GetKeyDown(Key::Backspace)) Press(ButtonKeys::Key_Backspace);
    // Return presses the focused button while the keyboard's focus shows (see KeyboardFocus).
    if (Input::GetKeyDown(Key::Return) && !KeyboardFocus::Showing()) Press(ButtonKeys::Key_Enter);
}

}  // namespace ss
