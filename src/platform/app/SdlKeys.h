#pragma once
// The engine's key for a device key, shared by the hosts that read SDL's events: digits and keypad
// digits, Escape (and the Android back key), Return and keypad Enter, Backspace, Space, Tab, arrows.

#include <SDL_keycode.h>

#include "platform/core/Input.h"

namespace ss {

struct SdlKeys {
    /// Key::None for a key the game does not read.
    static Key KeyOf(SDL_Keycode code);
};

}  // namespace ss
