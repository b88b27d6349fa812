/*
 * Turns a tap into a Clicked event carrying the button's key, and exposes both the key and the tap
 * to the reflection registry.
 */
#include "game/KeyboardButton.h"

#include "effects/EventSender.h"
#include "platform/reflect/Reflection.h"

namespace ss {

KeyboardButton::KeyboardButton() = default;

void KeyboardButton::RegisterType() {
    Reflection::Register<KeyboardButton>("KeyboardButton")
        .Field<int>(
            "key", [](const KeyboardButton& b) { return static_cast<int>(b.key); },
            [](KeyboardButton& b, const int& v) {
                // A number outside 0 to 11 leaves the key as it was, so the cast yields a declared
                // ButtonKeys value.
                if (v >= 0 && v <= static_cast<int>(ButtonKeys::Key_Enter))
                    b.key = static_cast<ButtonKeys>(v);
            })
        .Field<std::string>(
            "keyName", [](const KeyboardButton& b) { return std::string(ButtonKeyName(b.key)); }, nullptr)
        .Method("OnClick", [](KeyboardButton& b) { b.OnClick(); });
}

void KeyboardButton::OnClick() {
    EventSender::SendEvent(Clicked, key);
}

}  // namespace ss
