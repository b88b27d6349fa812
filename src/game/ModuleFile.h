#pragma once
// Reads a module's task subset from a JSON document: a list of {"form": "<form member name>",
// "indexes": [positions]} entries, one per form, in the order they are played.

#include <string>
#include <string_view>
#include <vector>

#include "tasks/GameTask.h"

namespace ss {

class ModuleFile {
  public:
    struct Result {
        std::vector<GameTask> tasks;
        /// Empty on success; otherwise what is wrong, for the user (and `tasks` is empty).
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    /// Never throws. Malformed text, an entry that is no object, an unknown or non-problem form, or
    /// positions that are not non-negative 32-bit integers give an error naming the entry.
    static Result Parse(std::string_view text);
};

}  // namespace ss
