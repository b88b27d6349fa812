#pragma once
// Fingers as the engine's pointers, shared by the hosts that read SDL's events: each finger keeps one
// pointer id (the lowest free one from 1) from its touch to its lift, at the screen's pixels.

#include <SDL_events.h>

#include <cstdint>
#include <map>

namespace ss {

class SdlFingers {
  public:
    /// Queues `e` (a finger down, motion or up event) as a pointer of the engine's input.
    void Queue(const SDL_TouchFingerEvent& e);

  private:
    int IdOf(std::int64_t finger);

    std::map<std::int64_t, int> ids;  // SDL finger id -> pointer id
};

}  // namespace ss
