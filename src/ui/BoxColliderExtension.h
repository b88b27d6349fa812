#pragma once

#include <cstdint>

namespace ss {

/// How a corner layout grows its node's touch area beyond the widget.
enum class BoxColliderExtension : int32_t {
    None = 0,
    Equally = 1,
    FillCorner = 2,
    EquallyAndFillCorner = 3,
};

}  // namespace ss
