/*
 * Pins the name and number of each activity in both directions, so that neither can change
 * unnoticed.
 */
#include <gtest/gtest.h>

#include "tasks/Activities.h"

namespace ss {

TEST(Activities, MemberNamesAndValuesConvertBothWaysExactly) {
    struct Case {
        const char* name;
        int value;
    };
    for (const Case& c : {Case{"X1PLUSX2Type", 0}, Case{"X1MINUSX2Type", 1}, Case{"X1PLUSQUESTIONType", 2},
                          Case{"QUESTIONPLUSX1Type", 3}, Case{"X1MINUSQUESTIONType", 4},
                          Case{"QUESTIONMINUSX1Type", 5}, Case{"PlayMode", 7}, Case{"none", 8}}) {
        EXPECT_EQ(ActivityName(static_cast<Activities>(c.value)), c.name);
        EXPECT_EQ(ActivityFromName(c.name), static_cast<Activities>(c.value));
        // Values 0 to 5 are problem forms; 7 and 8 are not.
        EXPECT_EQ(IsProblemForm(static_cast<Activities>(c.value)), c.value <= 5);
    }
    // 6 belongs to no member and gives an empty name, but empty text does not convert back.
    EXPECT_EQ(ActivityName(static_cast<Activities>(6)), "");
    // Matching is exact: case and a trailing space count.
    for (const char* other : {"x1plusx2type", "None", "X1PLUSX2Type ", ""}) {
        EXPECT_FALSE(ActivityFromName(other).has_value()) << other;
    }
}

}  // namespace ss
