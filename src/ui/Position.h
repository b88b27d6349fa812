#pragma once

#include <cstdint>

namespace ss {

/// A screen corner or side.
enum class Position : int32_t {
    LeftTop = 0,
    RightTop = 1,
    LeftBottom = 2,
    RightBottom = 3,
    LeftMiddle = 4,
    RightMiddle = 5,
};

}  // namespace ss
