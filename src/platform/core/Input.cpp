/*
 * Turns the device events queued since the last frame into one fixed picture of keys, pointers,
 * touches, mouse and wheel. The Queue functions only append to a single static state, which the
 * getters read; BeginFrame moves the queues into the values they return. Something queued in the
 * middle of a frame therefore stays unseen until the next BeginFrame.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace ss {
namespace {

// Digit9 has to stay the last enumerator: its value 19 gives 20 slots, and a key added after it
// would index past the arrays.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Digit9) + 1;

struct KeyEvent {
    Key key;
    bool down;
};

struct TouchState {
    Touch touch;
    Vec2 lastFrame;
    // Set when a touch begins and ends within one frame, so that Began is shown first and Ended
    // one frame later.
    bool endNextFrame = false;
};

struct State {
    std::array<bool, kKeyCount> held{}, downThisFrame{}, upThisFrame{};
    std::vector<KeyEvent> queuedKeys;
    std::vector<PointerEvent> queuedPointers, pointers;
    Vec2 pointer;
    std::vector<TouchState> touchStates;
    std::vector<Touch> touches;
    bool mouseHeld = false;
    bool mouseReleaseNextFrame = false;
    Vec2 mouse;
    Vec2 queuedWheel, wheel;
};

TouchState* FindTouch(State& s, int id) {
    for (TouchState& t : s.touchStates)
        if (t.touch.fingerId == id) return &t;
    return nullptr;
}

/// Carries the touches and the mouse from the last frame into this one and applies its events.
void UpdatePointers(State& s) {
    // Ended touches have had their one visible frame. Dropping them before the new events lets a
    // reused finger id start a fresh entry.
    std::erase_if(s.touchStates, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    // Without an event this frame a touch stays Stationary, and its delta is zero because the
    // baseline now equals its position.
    for (TouchState& t : s.touchStates) {
        t.lastFrame = t.touch.position;
        t.touch.phase = t.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        t.endNextFrame = false;
    }
    if (s.mouseReleaseNextFrame) s.mouseHeld = false;
    s.mouseReleaseNextFrame = false;
    bool mousePressedNow = false;
    for (const PointerEvent& e : s.pointers) {
        if (e.id == Input::MouseId) {
            s.mouse = e.position;
            if (e.phase == PointerPhase::Began) {
                s.mouseHeld = true;
                mousePressedNow = true;
            } else if (e.phase == PointerPhase::Ended) {
                // A click pressed and released in one frame keeps the button held until the next
                // frame, so code that polls still sees it.
                if (mousePressedNow)
                    s.mouseReleaseNextFrame = true;
                else
                    s.mouseHeld = false;
            }
            continue;
        }
        TouchState* t = FindTouch(s, e.id);
        // A Moved event for an unknown id is adopted as a touch, while an Ended one is ignored. A
        // repeated Began restarts the known touch with its baseline at the new position.
        if (e.phase == PointerPhase::Began || !t) {
            if (e.phase == PointerPhase::Ended && !t) continue;
            if (!t) {
                s.touchStates.push_back(
                    TouchState{{e.id, TouchPhase::Began, e.position, {}}, e.position, false});
                t = &s.touchStates.back();
            }
            t->touch.phase = e.phase == PointerPhase::Began ? TouchPhase::Began : TouchPhase::Moved;
            t->touch.position = e.position;
            if (e.phase == PointerPhase::Began) t->lastFrame = e.position;
            continue;
        }
        t->touch.position = e.position;
        if (e.phase == PointerPhase::Moved) {
            // Began outlasts later moves in the same frame, but the position still advances: down
            // at x 10 and moved to 14 reads as Began with a delta of 4.
            if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
        } else if (t->touch.phase == TouchPhase::Began) {
            t->endNextFrame = true;
        } else {
            t->touch.phase = TouchPhase::Ended;
        }
    }
    // Rebuilt after all events, so each delta spans the whole frame rather than only the last
    // move.
    s.touches.clear();
    for (TouchState& t : s.touchStates) {
        t.touch.deltaPosition = t.touch.position - t.lastFrame;
        s.touches.push_back(t.touch);
    }
}

State& S() {
    static State state;
    return state;
}

// Indexed by the value of Key, so the order must match the enum.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None", "Escape", "Return", "BackSpace", "Space", "Tab", "Left", "Right", "Up", "Down",
    "0",    "1",      "2",      "3",         "4",     "5",   "6",    "7",     "8",  "9",
};

}  // namespace

Key DigitKey(int digit) {
    if (digit < 0 || digit > 9) return Key::None;
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

int KeyDigit(Key key) {
    const int k = static_cast<int>(key), zero = static_cast<int>(Key::Digit0);
    // Digit3 is 13 and Digit0 is 10, which gives 3.
    return (k >= zero && k <= zero + 9) ? k - zero : -1;
}

Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    if (name == "Enter") return Key::Return;
    // The table spells it "BackSpace" and the comparison is case-sensitive, so this spelling needs
    // its own line.
    if (name == "Backspace") return Key::Backspace;
    return Key::None;
}

std::string_view KeyName(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(Key key) {
    return S().downThisFrame[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(Key key) {
    return S().upThisFrame[static_cast<std::size_t>(key)];
}
bool Input::GetKey(Key key) {
    return S().held[static_cast<std::size_t>(key)];
}
const std::vector<PointerEvent>& Input::PointerEvents() {
    return S().pointers;
}
Vec2 Input::PointerPosition() {
    return S().pointer;
}
const std::vector<Touch>& Input::Touches() {
    return S().touches;
}
bool Input::GetMouseButton() {
    return S().mouseHeld;
}
Vec2 Input::MousePosition() {
    return S().mouse;
}

void Input::QueueKey(Key key, bool down) {
    if (key != Key::None) S().queuedKeys.push_back({key, down});
}
void Input::QueuePointer(PointerEvent event) {
    S().queuedPointers.push_back(event);
}
void Input::QueueWheel(Vec2 notches) {
    // Several wheel events before a frame add up: 1 and 2 notches read as 3.
    S().queuedWheel = S().queuedWheel + notches;
}
Vec2 Input::MouseWheel() {
    return S().wheel;
}

void Input::Reset() {
    S() = State{};
}

void Input::BeginFrame() {
    State& s = S();
    s.downThisFrame.fill(false);
    s.upThisFrame.fill(false);
    // Replayed in order against the held state. A press and release within one frame sets both the
    // down and up flags and leaves the key not held; a repeated down for a held key sets no new
    // down flag.
    for (const KeyEvent& e : s.queuedKeys) {
        const auto i = static_cast<std::size_t>(e.key);
        if (e.down && !s.held[i]) s.downThisFrame[i] = true;
        if (!e.down && s.held[i]) s.upThisFrame[i] = true;
        s.held[i] = e.down;
    }
    s.queuedKeys.clear();
    s.wheel = std::exchange(s.queuedWheel, Vec2{0, 0});
    // The swap leaves last frame's events in the queue, hence the clear that follows. It must
    // precede UpdatePointers, which reads the latched list.
    s.pointers.swap(s.queuedPointers);
    s.queuedPointers.clear();
    if (!s.pointers.empty()) s.pointer = s.pointers.back().position;
    UpdatePointers(s);
}

}  // namespace ss
