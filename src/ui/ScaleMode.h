#pragma once

#include <cstdint>

namespace ss {

/// How a corner layout finds its scale factor from the screen.
enum class ScaleMode : int32_t {
    ScreenWidth = 0,
    ScreenHeight = 1,
    MinOfWidthAndHeight = 2,
    MaxOfWidthAndHeight = 3,
    BasedOnOtherWidgetKeepingRatio = 4,
};

}  // namespace ss
