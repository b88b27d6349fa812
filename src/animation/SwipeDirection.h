#pragma once

#include <cstdint>

namespace ss {

/// Which way a swipe hint moves the hand.
enum class SwipeDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

}  // namespace ss
