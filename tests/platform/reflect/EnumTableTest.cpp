/*
 * Registers small enums with EnumTable and checks the member lists, type names and EnumValue,
 * which pairs an enum's type with its integer value. The table is shared by the whole program, so
 * the fixture resets it after each test and every test registers what it needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reflect/EnumTable.h"

namespace ss {
namespace {

// Declared out of order and with a negative value, so ascending order differs from declaration
// order.
enum class Shape : std::int32_t { Square = 5, Circle = -1, Star = 2 };
enum class Unlisted : std::int32_t { One = 1 };

class EnumTableTest : public ::testing::Test {
  protected:
    ~EnumTableTest() override { EnumTable::Reset(); }
};

TEST_F(EnumTableTest, MembersAreWalkedInAscendingOrderOfValue) {
    // Star is registered twice with the value 2; the first name is kept and "AlsoStar" does not
    // appear.
    EnumTable::Register<Shape>("Shape", {{Shape::Square, "Square"},
                                         {Shape::Circle, "Circle"},
                                         {Shape::Star, "Star"},
                                         {Shape::Star, "AlsoStar"}});
    const std::vector<EnumMember>* members = EnumTable::Members<Shape>();
    ASSERT_NE(members, nullptr);
    std::vector<std::string> names;
    for (const EnumMember& m : *members) names.push_back(m.name + "=" + std::to_string(m.value));
    EXPECT_EQ(names, (std::vector<std::string>{"Circle=-1", "Star=2", "Square=5"}));
    EXPECT_EQ(EnumTable::TypeName(typeid(Shape)), "Shape");
}

TEST_F(EnumTableTest, AValueKnowsWhetherItIsAMemberAndItsName) {
    EnumTable::Register<Shape>("Shape", {{Shape::Star, "Star"}});
    struct Case {
        EnumValue value;
        bool member;
        std::string name;
    };
    // Covers a registered member, an unregistered value of a registered enum, an enum that was
    // never registered, and an empty value. Those that are not members have an empty name.
    for (const Case& c :
         {Case{EnumValue::Of(Shape::Star), true, "Star"}, Case{EnumValue::Of(Shape::Square), false, ""},
          Case{EnumValue::Of(Unlisted::One), false, ""}, Case{EnumValue(), false, ""}}) {
        EXPECT_EQ(c.value.IsMember(), c.member);
        EXPECT_EQ(c.value.Name(), c.name);
    }
    EXPECT_TRUE(EnumValue().Empty());
    EXPECT_EQ(EnumValue::Of(Shape::Star), EnumValue(typeid(Shape), 2));
    EXPECT_FALSE(EnumValue::Of(Shape::Star) == EnumValue::Of(Unlisted::One));
    EXPECT_EQ(EnumValue::Of(Shape::Star).As<Shape>(), Shape::Star);
}

}  // namespace
}  // namespace ss
