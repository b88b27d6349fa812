#pragma once
// One entry of a module's task subset: a problem form and positions in that form's database list.

#include <cstdint>
#include <vector>

#include "tasks/Activities.h"

namespace ss {

struct GameTask {
    Activities Activity = Activities::none;
    /// Positions (from 0) within the form's list, in the order they are offered.
    std::vector<int32_t> TasksIndexes;
};

}  // namespace ss
