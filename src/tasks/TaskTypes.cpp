/*
 * Converts task rules to and from their names through one shared table, so both directions agree;
 * lookups are linear and case-sensitive.
 */
#include "tasks/TaskTypes.h"

#include <array>
#include <string>
#include <utility>

namespace ss {
namespace {

constexpr std::array<std::pair<TaskTypes, std::string_view>, 4> kNames{{
    {TaskTypes::X1plusX2, "X1plusX2"},
    {TaskTypes::X1minusX2, "X1minusX2"},
    {TaskTypes::X2minusX1, "X2minusX1"},
    {TaskTypes::none, "none"},
}};

}  // namespace

std::string TaskTypeName(TaskTypes type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return std::string(name);
    // A number outside the enum, say 7, becomes "7", which TaskTypeFromName does not accept back.
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<TaskTypes> TaskTypeFromName(std::string_view name) {
    for (const auto& [value, member] : kNames)
        if (member == name) return value;
    return std::nullopt;
}

}  // namespace ss
