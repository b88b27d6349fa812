#pragma once
// The on-screen keypad: twelve large keys in four rows (7 8 9 / 4 5 6 / 1 2 3 / Backspace 0 Enter), with
// the physical keyboard pressing the same keys. Key nodes are named "Key_0" ... "Key_9", "Key_Backspace",
// "Key_Enter", so that scripts tap them by path.

#include "platform/core/Math.h"

namespace ss {

class Keyboard;
class Node;

class KeypadBuilder {
  public:
    /// Distance between key centres, in design units (keys are 112 x 116).
    static constexpr Vec2 Pitch{124, 124};

    /// Builds the keypad on a new child "Keypad" of `parent`, centred at `at`.
    static Keyboard& Build(Node& parent, Vec2 at);
};

}  // namespace ss
