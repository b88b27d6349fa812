#pragma once
// Which resource loader the application creates at start-up.

#include <cstdint>

namespace ss {

enum class ResourcesLoadType : std::int32_t { Default = 0, Bytes = 1, StreamingAssets = 2 };

}  // namespace ss
