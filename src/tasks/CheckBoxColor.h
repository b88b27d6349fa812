#pragma once
// The paint colour of the counting check boxes; `Grey` means that no colour has been chosen.

#include <cstdint>

namespace ss {

enum class CheckBoxColor : int32_t {
    Red = 0,
    Green = 1,
    Grey = 2,
};

}  // namespace ss
