#pragma once
// Keys and pointers of the current frame. Hosts queue device events; the engine latches them at the
// start of each frame, so every component sees the same input for the whole frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace ss {

/// Escape is the device back key.
enum class Key {
    None,
    Escape,
    Return,
    Backspace,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

/// The digit key for 0-9.
Key DigitKey(int digit);
/// -1 for keys that are not digits.
int KeyDigit(Key key);
/// Automation and log names: "Escape", "Return", "BackSpace", "0".."9", ...; Key::None when unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class PointerPhase { Began, Moved, Ended };

/// One touch or mouse event in screen pixels, origin at the top left. Touches have ids from 0 (the
/// automation's taps are touch 0); the mouse is Input::MouseId. A mouse move with the button up is a
/// Moved event without a Began.
struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A touch as it stands this frame: its phase and its movement since the previous frame (pixels, y down).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

class Input {
  public:
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);
    static const std::vector<PointerEvent>& PointerEvents();
    static Vec2 PointerPosition();
    /// The pointer id of the mouse.
    static constexpr int MouseId = -1;
    /// Every touch down this frame (the mouse is not among them), in the order they went down. A touch
    /// that went down and up within one frame shows Began this frame and Ended the next; an ended one
    /// is gone the frame after.
    static const std::vector<Touch>& Touches();
    /// Whether the mouse's left button is held this frame (a press released within the frame counts
    /// until the next one).
    static bool GetMouseButton();
    /// The mouse's last position (pixels, origin top left).
    static Vec2 MousePosition();
    /// How far the mouse wheel turned this frame, in notches: y positive when turned away from the user
    /// (scrolling up), x positive to the right.
    static Vec2 MouseWheel();

    /// The text typed this frame (UTF-8, as the keyboard or an on-screen keyboard composed it); digits and
    /// letters arrive here as well as key presses.
    static const std::string& TypedText();

    /// Device side: events become visible with the next frame.
    static void QueueKey(Key key, bool down);
    static void QueueText(const std::string& utf8);
    static void QueuePointer(PointerEvent event);
    static void QueueWheel(Vec2 notches);
    static void Reset();

  private:
    friend class Engine;
    static void BeginFrame();
};

}  // namespace ss
