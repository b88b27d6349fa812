/*
 * Holds one process-wide map from an enumeration's type to its name and members. Register puts the
 * list in order before storing it, and the lookups hand out what is stored there.
 */
#include "platform/reflect/EnumTable.h"

#include <algorithm>
#include <map>

namespace ss {
namespace {

struct Table {
    std::string name;
    std::vector<EnumMember> members;
};

std::map<std::type_index, Table>& Tables() {
    static std::map<std::type_index, Table> tables;
    return tables;
}

}  // namespace

void EnumTable::Register(std::type_index type, std::string typeName, std::vector<EnumMember> members) {
    // The sort must be stable and come first: unique drops only adjacent repeats and keeps the
    // earliest. Given 2 "B", 1 "A", 2 "C", the table becomes 1 "A", 2 "B".
    std::stable_sort(members.begin(), members.end(),
                     [](const EnumMember& a, const EnumMember& b) { return a.value < b.value; });
    members.erase(std::unique(members.begin(), members.end(),
                              [](const EnumMember& a, const EnumMember& b) { return a.value == b.value; }),
                  members.end());
    Tables()[type] = Table{std::move(typeName), std::move(members)};
}

const std::vector<EnumMember>* EnumTable::Members(std::type_index type) {
    auto it = Tables().find(type);
    // The pointer leads into the map, so it must not be used after Reset.
    return it == Tables().end() ? nullptr : &it->second.members;
}

std::string EnumTable::TypeName(std::type_index type) {
    auto it = Tables().find(type);
    return it == Tables().end() ? std::string() : it->second.name;
}

void EnumTable::Reset() {
    Tables().clear();
}

}  // namespace ss
