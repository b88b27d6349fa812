#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ReportPage.h"
#include "tasks/AnswerReport.h"

namespace ss {
namespace {

// A line of the most missed tasks holds 44 characters as the label draws them: the minus sign and the
// arrow take three bytes and one place each, and each byte of a character cut in two is drawn as a mark of
// its own.
TEST(ReportPage, MissedLineFitsCharactersAsDrawnNotBytes) {
    const std::string minus8 = "8 \u2212 3 = ?", minus9 = "9 \u2212 3 = ?", minus7 = "7 \u2212 3 = ?";
    struct Case {
        const char* name;
        std::vector<WrongAnswer> wrong;
        std::string line;
    };
    const Case cases[] = {
        {"36 characters in 44 bytes fit, the next equation does not",
         {{minus8, "4"}, {minus8, "6"}, {minus9, "12"}, {minus9, "1"}, {minus7, "10"}},
         minus8 + " \u2192 4, 6 \u00b7 " + minus9 + " \u2192 12, 1  (5 of 9 wrong)"},
        {"an answer cut inside a character is one place too long",
         {{minus8, "4"}, {minus8, "6"}, {minus9, "12"}, {minus9, "12345678\xE2\x80"}},
         minus8 + " \u2192 4, 6 \u00b7 " + minus9 + " \u2192 12  (5 of 9 wrong)"},
        {"the first equation is shown however long",
         {{minus8, std::string(50, '1')}},
         minus8 + " \u2192 " + std::string(50, '1') + "  (5 of 9 wrong)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissedTask task;
        task.wrong = 5;
        task.answers = 9;
        task.wrongAnswers = c.wrong;
        EXPECT_EQ(ReportPage::MissedLine(task, {}), c.line);
    }
}

}  // namespace
}  // namespace ss
