#pragma once
// Message severity as the helper operations take it.

#include <cstdint>

namespace ss {

// Only Error and Warning have entries of their own: Assert, Log and Exception all write a plain
// information entry, and nothing is ever thrown. The names are the values callers pass and stay as they
// are; Exception marks a reference whose absence is expected in some scenes.
enum class LogLevel : int32_t {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,  // a plain information entry
};

}  // namespace ss
