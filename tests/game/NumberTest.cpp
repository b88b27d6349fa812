#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Number.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

// A step is a digit 0-9, or -1 for DeleteLast.
struct Case {
    std::vector<int> steps;
    std::string text;
    int value;
};

TEST(Number, TypingKeepsAtMostTwoDigitsWithoutALeadingZero) {
    const std::vector<Case> cases = {
        {{}, "", 0},
        {{0}, "", 0},  // no leading zero
        {{0, 0, 7}, "7", 7},
        {{1, 0}, "10", 10},     // a zero after a digit is fine
        {{1, 2, 3}, "12", 12},  // a third digit is refused
        {{9, 9, 9, 9}, "99", 99},
        {{-1}, "", 0},  // deleting from nothing does nothing
        {{1, 2, -1}, "1", 1},
        {{1, 2, -1, -1, -1, 5}, "5", 5},
        {{1, 2, -1, 4}, "14", 14},
        {{12}, "", 0},  // not a digit
    };
    for (const Case& c : cases) {
        Number n;
        for (int step : c.steps) {
            if (step < 0)
                n.DeleteLast();
            else
                n.AddNumber(step);
        }
        EXPECT_EQ(n.Text(), c.text);
        EXPECT_EQ(n.NaturalValue(), c.value);
    }
}

TEST(Number, ResetEmptiesAndAnEmptyNumberIsZeroWithoutAnError) {
    LogCapture log;
    Number n;
    n.AddNumber(4);
    n.AddNumber(2);
    n.Reset();
    EXPECT_EQ(n.Text(), "");
    EXPECT_EQ(n.NaturalValue(), 0);
    n.AddNumber(3);
    EXPECT_EQ(n.NaturalValue(), 3);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Number: parsing error!"), 0);
}

}  // namespace
}  // namespace ss
