#pragma once
// One member of some enumeration, or nothing: the value a control holds without knowing the
// enumeration's type. Its name and membership come from the enumeration's table (EnumTable).

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace ss {

class EnumValue {
  public:
    EnumValue() = default;
    EnumValue(std::type_index enumType, std::int64_t number) : type(enumType), value(number), set(true) {}
    template <class E>
    requires std::is_enum_v<E>
    static EnumValue Of(E member) { return EnumValue(typeid(E), static_cast<std::int64_t>(member)); }

    bool Empty() const { return !set; }
    std::type_index Type() const { return type; }
    std::int64_t Number() const { return value; }
    template <class E>
    E As() const {
        return static_cast<E>(value);
    }
    /// Whether the type has a table and the table holds this value.
    bool IsMember() const;
    /// The member's name, or "" when it is not a member.
    std::string Name() const;

    friend bool operator==(const EnumValue& a, const EnumValue& b) {
        return a.set == b.set && (!a.set || (a.type == b.type && a.value == b.value));
    }

  private:
    std::type_index type = typeid(void);
    std::int64_t value = 0;
    bool set = false;
};

}  // namespace ss
