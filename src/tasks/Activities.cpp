/*
 * Converts activities to their names and back through one table, so both directions agree, and
 * tells problem forms from the other values.
 */
#include "tasks/Activities.h"

#include <array>
#include <utility>

namespace ss {
namespace {

// A new enum member needs an entry here, or its name comes out empty and cannot be read back.
constexpr std::array<std::pair<Activities, std::string_view>, 8> Names{{
    {Activities::X1PLUSX2Type, "X1PLUSX2Type"},
    {Activities::X1MINUSX2Type, "X1MINUSX2Type"},
    {Activities::X1PLUSQUESTIONType, "X1PLUSQUESTIONType"},
    {Activities::QUESTIONPLUSX1Type, "QUESTIONPLUSX1Type"},
    {Activities::X1MINUSQUESTIONType, "X1MINUSQUESTIONType"},
    {Activities::QUESTIONMINUSX1Type, "QUESTIONMINUSX1Type"},
    {Activities::PlayMode, "PlayMode"},
    {Activities::none, "none"},
}};

}  // namespace

std::string_view ActivityName(Activities activity) {
    for (const auto& [value, name] : Names) {
        if (value == activity) return name;
    }
    return {};
}

std::optional<Activities> ActivityFromName(std::string_view name) {
    for (const auto& [value, memberName] : Names) {
        if (memberName == name) return value;
    }
    return std::nullopt;
}

bool IsProblemForm(Activities activity) {
    auto value = static_cast<int32_t>(activity);
    // The forms must keep the values 0 to 5 without a gap; PlayMode (7) and none (8) fall outside.
    return value >= 0 && value <= 5;
}

}  // namespace ss
