#pragma once
// The two numbers a task generated.

#include <cstdint>

namespace ss {

struct TaskArgument {
    int32_t x1 = 0;
    int32_t x2 = 0;

    bool operator==(const TaskArgument&) const = default;
};

}  // namespace ss
