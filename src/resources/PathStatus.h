#pragma once

#include <cstdint>

namespace ss {

/// The result of computing a legacy loader's resource path from a file's editor path.
enum class PathStatus : std::int32_t {
    EmptyPath = 0,
    CorrectPath = 1,
    FileDoesNotExist = 2,
    OutsideOfResources = 3
};

}  // namespace ss
