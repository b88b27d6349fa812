#pragma once
// Lets a child at a computer type the answer on the physical keyboard: the digit keys, Backspace and
// Enter press the keypad button of the same key, exactly as a tap on it would. A key counts only when a
// tap at the centre of that button would reach it, so whatever covers the keypad (a dialog, the pause
// between tasks, the celebration, the tutorial) stops the keys as it stops the taps. Escape is left to
// the page (it is the back key), and so is Return while the keyboard's focus shows (KeyboardFocus). Put it on
// the keypad's node, next to the `Keyboard`.

#include "game/Keyboard.h"
#include "platform/core/Component.h"

namespace ss {

class KeyboardInput : public Component {
    SS_COMPONENT(KeyboardInput)
    KeyboardInput();

    /// Presses the keypad button of `key` when a tap could reach it; false when none could.
    bool Press(ButtonKeys key);

  protected:
    void Update() override;
};

}  // namespace ss
