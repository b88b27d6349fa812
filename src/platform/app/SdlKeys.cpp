/*
 * Maps SDL key codes to engine keys, digits by arithmetic and the others by a switch; unmatched
 * codes give Key::None.
 */
#include "platform/app/SdlKeys.h"

namespace ss {

Key SdlKeys::KeyOf(SDL_Keycode code) {
    if (code >= SDLK_0 && code <= SDLK_9) return DigitKey(code - SDLK_0);
    // SDL numbers the keypad 1 to 9 and then 0, so 0 needs its own case below; SDLK_KP_3 gives 2 +
    // 1 = 3.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return DigitKey(code - SDLK_KP_1 + 1);
    switch (code) {
        case SDLK_KP_0:
            return Key::Digit0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

}  // namespace ss
