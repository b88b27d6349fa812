/*
 * Turns SDL finger events into engine pointers, keeping each finger's id in a map until it lifts.
 */
#include "platform/app/SdlFingers.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Screen.h"

namespace ss {

void SdlFingers::Queue(const SDL_TouchFingerEvent& e) {
    // SDL reports finger positions as fractions of the window, hence the scaling.
    const Vec2 at{e.x * static_cast<float>(Screen::Width()), e.y * static_cast<float>(Screen::Height())};
    const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Began
                               : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                        : PointerPhase::Moved;
    Input::QueuePointer({IdOf(e.fingerId), phase, at});
    // Freed after queueing, so the Ended event still carries the finger's id.
    if (e.type == SDL_FINGERUP) ids.erase(e.fingerId);
}

int SdlFingers::IdOf(std::int64_t finger) {
    const auto it = ids.find(finger);
    if (it != ids.end()) return it->second;
    // With 1 and 3 taken, this yields 2.
    int id = 1;
    while (std::any_of(ids.begin(), ids.end(), [&](const auto& f) { return f.second == id; })) ++id;
    ids[finger] = id;
    return id;
}

}  // namespace ss
