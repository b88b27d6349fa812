#pragma once
// The on-screen keypad: gathers the taps of every keypad button below it into one event.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace ss {

class KeyboardButton;

class Keyboard : public Component {
    SS_COMPONENT(Keyboard)
    Keyboard();

    enum class ButtonKeys : int32_t {
        Key_0 = 0,
        Key_1 = 1,
        Key_2 = 2,
        Key_3 = 3,
        Key_4 = 4,
        Key_5 = 5,
        Key_6 = 6,
        Key_7 = 7,
        Key_8 = 8,
        Key_9 = 9,
        Key_Backspace = 10,
        Key_Enter = 11,
    };

    /// One call per key press of any button that was below the keypad (and active) at creation.
    Event<ButtonKeys> ButtonClicked;

    /// The handler of every button's `Clicked`: raises `ButtonClicked` with the same key.
    void OnButtonClicked(ButtonKeys key);

    /// The buttons this keypad listens to (those that still exist).
    std::vector<KeyboardButton*> Buttons() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::vector<Handle<KeyboardButton>> buttons;
};

using ButtonKeys = Keyboard::ButtonKeys;

/// "Key_0" ... "Key_9", "Key_Backspace", "Key_Enter"; empty for other values.
std::string_view ButtonKeyName(ButtonKeys key);

}  // namespace ss
