#include "platform/core/Input.h"

#include <algorithm>
#include <array>
#include <string>

namespace ss {
namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Digit9) + 1;

struct KeyEvent {
    Key key;
    bool down;
};

struct State {
    std::array<bool, kKeyCount> held{}, downThisFrame{}, upThisFrame{};
    std::vector<KeyEvent> queuedKeys;
    std::vector<PointerEvent> queuedPointers, pointers;
    Vec2 pointer;
};

State& S() {
    static State state;
    return state;
}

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
    return (k >= zero && k <= zero + 9) ? k - zero : -1;
}

Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    if (name == "Enter") return Key::Return;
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

void Input::QueueKey(Key key, bool down) {
    if (key != Key::None) S().queuedKeys.push_back({key, down});
}
void Input::QueuePointer(PointerEvent event) {
    S().queuedPointers.push_back(event);
}

void Input::Reset() {
    S() = State{};
}

void Input::BeginFrame() {
    State& s = S();
    s.downThisFrame.fill(false);
    s.upThisFrame.fill(false);
    for (const KeyEvent& e : s.queuedKeys) {
        const auto i = static_cast<std::size_t>(e.key);
        if (e.down && !s.held[i]) s.downThisFrame[i] = true;
        if (!e.down && s.held[i]) s.upThisFrame[i] = true;
        s.held[i] = e.down;
    }
    s.queuedKeys.clear();
    s.pointers.swap(s.queuedPointers);
    s.queuedPointers.clear();
    if (!s.pointers.empty()) s.pointer = s.pointers.back().position;
}

}  // namespace ss
