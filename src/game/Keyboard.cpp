/*
 * Joins the clicks of many keypad buttons into one event. Awake subscribes to the buttons below
 * the node and keeps handles to them; a tap then runs from a button's Clicked through
 * OnButtonClicked to ButtonClicked. OnDestroy undoes the subscriptions, and the handles let it
 * skip buttons that went first.
 */
#include "game/Keyboard.h"

#include <array>
#include <string>

#include "effects/EventSender.h"
#include "game/KeyboardButton.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"

namespace ss {

Keyboard::Keyboard() = default;

void Keyboard::RegisterType() {
    Reflection::Register<Keyboard>("Keyboard")
        .Field<int>(
            "buttons", [](const Keyboard& k) { return static_cast<int>(k.Buttons().size()); }, nullptr);
}

void Keyboard::Awake() {
    for (KeyboardButton* button : GetNode().GetComponentsInChildren<KeyboardButton>()) {
        button->Clicked.Add(this, &Keyboard::OnButtonClicked);
        buttons.emplace_back(button);
    }
}

void Keyboard::OnDestroy() {
    for (const auto& handle : buttons)
        if (KeyboardButton* button = handle.Get()) button->Clicked.Remove(this, &Keyboard::OnButtonClicked);
    buttons.clear();
}

void Keyboard::OnButtonClicked(ButtonKeys key) {
    EventSender::SendEvent(ButtonClicked, key);
}

std::vector<KeyboardButton*> Keyboard::Buttons() const {
    std::vector<KeyboardButton*> out;
    for (const auto& handle : buttons)
        if (KeyboardButton* button = handle.Get()) out.push_back(button);
    return out;
}

// The names sit in a static array because the result is a view, which a temporary string would
// leave dangling. Positions follow the enum values, so 7 gives "Key_7" and 12 gives an empty view.
std::string_view ButtonKeyName(ButtonKeys key) {
    static const std::array<std::string, 12> names = [] {
        std::array<std::string, 12> n;
        for (int i = 0; i < 10; ++i) n[static_cast<std::size_t>(i)] = "Key_" + std::to_string(i);
        n[10] = "Key_Backspace";
        n[11] = "Key_Enter";
        return n;
    }();
    const auto index = static_cast<int32_t>(key);
    if (index < 0 || index >= static_cast<int32_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

}  // namespace ss
