#pragma once

#include <cstdint>

namespace ss {

/// How an ease-in shape is turned: as it is, mirrored, or either way round in two halves.
enum class EasingMode : int32_t {
    EaseIn = 0,
    EaseOut = 1,
    EaseInOut = 2,
    EaseOutIn = 3,
};

}  // namespace ss
