#pragma once
// Message severity as the helper operations take it.

#include <cstdint>

namespace ss {

enum class LogLevel : int32_t {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

}  // namespace ss
