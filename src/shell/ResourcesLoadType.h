#pragma once

#include <cstdint>

namespace ss {

/// Which resource loader the application entry creates.
enum class ResourcesLoadType : int32_t {
    Default = 0,
    Bytes = 1,
    StreamingAssets = 2,
};

}  // namespace ss
