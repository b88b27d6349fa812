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
}

}  // namespace
}  // namespace ss
