#pragma once
// The rule by which a task draws its two numbers and computes its answer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ss {

enum class TaskTypes : int32_t {
    X1plusX2 = 0,   // answer = x1 + x2
    X1minusX2 = 1,  // x1 is the larger number; answer = x1 - x2
    X2minusX1 = 2,  // x2 is the larger number; answer = x2 - x1
    none = 3,       // no rule: a data error
};

/// The member name ("X1plusX2", ...); the decimal value for a value that has no member.
std::string TaskTypeName(TaskTypes type);
/// The member with exactly this name, or nothing.
std::optional<TaskTypes> TaskTypeFromName(std::string_view name);

}  // namespace ss
