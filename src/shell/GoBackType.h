#pragma once

#include <cstdint>

namespace ss {

/// How the back key chooses its transition.
enum class GoBackType : int32_t {
    DefaultType = 0,
    ChildrenButtonBackType = 1,
    NavigateToType = 2,
};

}  // namespace ss
