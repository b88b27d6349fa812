#pragma once

#include <cstdint>

namespace ss {

/// The screen edge a progress bar is pinned to.
enum class ProgressBarLayout : std::int32_t { TopOfScreen = 0, BottomOfScreen = 1 };

}  // namespace ss
