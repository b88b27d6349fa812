/*
 * Names the two box layouts that TextPopUp::SetSizeType chooses between.
 */
#pragma once

#include <cstdint>

namespace ss {

enum class TextPopupType : int32_t {
    FullScreenPopup = 0,
    CenteredPopup = 1,
};

}  // namespace ss
