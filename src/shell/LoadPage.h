#pragma once

#include <cstdint>

namespace ss {

/// The transition between pages.
enum class LoadPage : int32_t {
    Scrolling = 0,
    LoadingPage = 1,
};

}  // namespace ss
