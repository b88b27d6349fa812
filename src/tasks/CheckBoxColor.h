#pragma once
// The paint colour of the game page's counting check boxes; `Grey` means no colour chosen.

#include <cstdint>

namespace ss {

enum class CheckBoxColor : int32_t { Red = 0, Green = 1, Grey = 2 };

}  // namespace ss
