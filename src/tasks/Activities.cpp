/*
 * Translates activities to names and back by searching the problem form table first, then the
 * small table of values that are not forms.
 */
#include "tasks/Activities.h"

#include <utility>

#include "tasks/ProblemForms.h"

namespace ss {
namespace {

// The two values that are no form; the forms' names are in their table.
constexpr std::pair<Activities, std::string_view> kOtherNames[] = {
    {Activities::PlayMode, "PlayMode"},
    {Activities::none, "none"},
};

}  // namespace

std::string_view ActivityName(Activities activity) {
    if (const ProblemForm* row = FindProblemForm(activity)) return row->name;
    for (const auto& [value, name] : kOtherNames)
        if (value == activity) return name;
    // The value 6, for example, is in neither table and gives an empty name.
    return {};
}

std::optional<Activities> ActivityFromName(std::string_view name) {
    for (const ProblemForm& row : kProblemForms)
        if (row.name == name) return row.form;
    for (const auto& [value, memberName] : kOtherNames)
        if (memberName == name) return value;
    // Distinct from a match on "none", which returns Activities::none.
    return std::nullopt;
}

bool IsProblemForm(Activities activity) {
    return FindProblemForm(activity) != nullptr;
}

}  // namespace ss
