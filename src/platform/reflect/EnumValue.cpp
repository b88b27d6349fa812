/*
 * Answers questions about a type-erased enumeration value by scanning the table registered for its
 * type, on each call, so a table registered later is picked up.
 */
#include "platform/reflect/EnumValue.h"

#include <algorithm>
#include <vector>

#include "platform/reflect/EnumTable.h"

namespace ss {

bool EnumValue::IsMember() const {
    if (!set) return false;
    const std::vector<EnumMember>* members = EnumTable::Members(type);
    if (!members) return false;
    return std::any_of(members->begin(), members->end(),
                       [this](const EnumMember& m) { return m.value == value; });
}

std::string EnumValue::Name() const {
    if (!set) return {};
    const std::vector<EnumMember>* members = EnumTable::Members(type);
    if (!members) return {};
    // Values are unique within a table, so the first match is the only one.
    for (const EnumMember& m : *members)
        if (m.value == value) return m.name;
    return {};
}

}  // namespace ss
