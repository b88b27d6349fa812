#pragma once
// Reads a module's task subset from a JSON document: a list of {"form": "<form member name>",
// "indexes": [positions]} entries, one per form, in the order they are played.

#include <cstdint>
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
    /// An entry with an empty "indexes" list is refused too: it would end the module at once.
    static Result Parse(std::string_view text);

    /// Checks every position of `tasks` against the task database document (its lists by form): empty on
    /// success, else what is wrong ("entry 0: position 500 is beyond the 40 tasks of X1PLUSX2Type").
    static std::string CheckAgainstDatabase(const std::vector<GameTask>& tasks, std::string_view database);

    /// Module files are a few lines; a larger file is refused unread.
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;
};

}  // namespace ss
