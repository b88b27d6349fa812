#pragma once
// One keypad button: reports its key when tapped.

#include "game/Keyboard.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class KeyboardButton : public Component, public ITouchHandler {
    SS_COMPONENT(KeyboardButton)
    KeyboardButton();

    /// Set when the scene is built.
    ButtonKeys key = ButtonKeys::Key_0;
    Event<ButtonKeys> Clicked;

    /// The tap: raises `Clicked` with `key`.
    void OnClick() override;
};

}  // namespace ss
