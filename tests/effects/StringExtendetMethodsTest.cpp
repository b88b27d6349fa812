#include <gtest/gtest.h>

#include "effects/StringExtendetMethods.h"

namespace ss {
namespace {

TEST(StringExtendetMethods, WordWrap) {
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"abc def ghi", 8, "abc def\nghi"},
        // A line of exactly 7 characters is not split at the blank right after it.
        {"abc def ghi", 7, "abc\ndef ghi"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"abc def ghi", 11, "abc def ghi"},
        {"abc   def", 4, "abc\ndef"},
        {"one\n\ntwo", 10, "one\n\ntwo"},
        {"  lead and trail  ", 20, "lead and trail"},
        {"abc def", 0, "abc def"},
        {"abc def", -3, "abc def"},
        {"", 5, ""},
        // Widths count characters, not bytes: "−" (3 bytes) and "é" (2 bytes) are one character each.
        {"5 \u2212 3 = ? 4", 7, "5 \u2212 3\n= ? 4"},
        {"\u00e9t\u00e9 caf\u00e9", 4, "\u00e9t\u00e9\ncaf\u00e9"},
        // A long word is cut between characters, never inside one.
        {"\u00e9\u00e9\u00e9\u00e9\u00e9", 2, "\u00e9\u00e9\n\u00e9\u00e9\n\u00e9"},
        // No-break, thin and narrow no-break spaces are white space.
        {"ab\u00a0cd\u2009ef\u202fgh", 5, "ab\ncd\nef\u202fgh"},
        {"\u00a0 trimmed \u202f", 20, "trimmed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtendetMethods::WordWrap(c.text, c.width), c.expected) << c.text << " @" << c.width;
}

TEST(StringExtendetMethods, BreakLine) {
    EXPECT_EQ(StringExtendetMethods::BreakLine("abc def ghi", 0, 8), 7);
    EXPECT_EQ(StringExtendetMethods::BreakLine("abc   def", 0, 5), 3);  // trailing blanks are left out
    EXPECT_EQ(StringExtendetMethods::BreakLine("abcdefghij", 4, 4), 4);
    EXPECT_EQ(StringExtendetMethods::BreakLine("ab", 0, 10), 2);  // bounded by the text's end
    EXPECT_EQ(StringExtendetMethods::BreakLine("ab", 5, 3), 0);
    // Positions and lengths are characters.
    EXPECT_EQ(StringExtendetMethods::BreakLine("\u00e9\u00e9 \u00e9\u00e9", 0, 4), 2);
    EXPECT_EQ(StringExtendetMethods::BreakLine("\u00e9\u00e9\u00a0\u00e9\u00e9", 1, 3), 1);
}

}  // namespace
}  // namespace ss
