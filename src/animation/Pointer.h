#pragma once
// One pointer as a reporter sees it in one frame.

#include <cstdint>

#include "platform/core/Math.h"

namespace ss {

enum class PointerActionEnum : std::int32_t { Down = 0, Up = 1, Move = 2 };

struct Pointer {
    /// The touch's finger id, or −1 for the mouse.
    int Id = 0;
    PointerActionEnum Action = PointerActionEnum::Down;
    /// Screen position in pixels from the bottom-left corner (y counts up, unlike the raw input), z = 0.
    Vec3 Position;
    /// Movement since the previous frame in pixels, y up (a finger moving up gives a positive y).
    Vec2 Delta;
};

}  // namespace ss
