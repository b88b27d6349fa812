#pragma once
// The members of enumerations by value and name, for code that walks an enumeration it does not know
// (a radio group offering every member, a dump printing a name). An enumeration takes part by
// registering its table once; tables may also be made at run time (choices found in the build's
// content). Members are kept in ascending order of value.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/reflect/EnumValue.h"

namespace ss {

struct EnumMember {
    std::int64_t value = 0;
    std::string name;
};

class EnumTable {
  public:
    /// Registers (or replaces) the table of `type`; the members are sorted by value, and of two members
    /// with one value the first given is kept.
    static void Register(std::type_index type, std::string typeName, std::vector<EnumMember> members);
    template <class E>
    requires std::is_enum_v<E>
    static void Register(std::string typeName, std::vector<std::pair<E, std::string>> members) {
        std::vector<EnumMember> table;
        for (auto& [member, name] : members)
            table.push_back({static_cast<std::int64_t>(member), std::move(name)});
        Register(typeid(E), std::move(typeName), std::move(table));
    }

    /// The table in ascending order of value, or nullptr when the type has none.
    static const std::vector<EnumMember>* Members(std::type_index type);
    template <class E>
    static const std::vector<EnumMember>* Members() {
        return Members(typeid(E));
    }
    /// The registered name of the enumeration, or "" when it has no table.
    static std::string TypeName(std::type_index type);
    /// Forgets every table (tests).
    static void Reset();
};

}  // namespace ss
