/*
 * Compares whole results of JsonBeautifier::FormatJson, which breaks and indents the text by four
 * spaces a level and also accepts input that is not valid JSON.
 */
#include <gtest/gtest.h>

#include "effects/JsonBeautifier.h"

namespace ss {
namespace {

TEST(JsonBeautifier, IndentsNestingAndSpacesColons) {
    // An empty object is opened and closed like a full one, which leaves a line of indentation
    // only.
    EXPECT_EQ(JsonBeautifier::FormatJson(R"({"a":[1,2],"b":{}})"),
              "{\n"
              "    \"a\": [\n"
              "        1,\n"
              "        2\n"
              "    ],\n"
              "    \"b\": {\n"
              "        \n"
              "    }\n"
              "}");
}

TEST(JsonBeautifier, LeavesStringContentsAlone) {
    // Each case has a comma or bracket placed where misjudging the string's end would change the
    // line breaks.
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {R"({"k":"a,{b}:[c]"})", "{\n    \"k\": \"a,{b}:[c]\"\n}"},
        // An escaped quote does not end the string.
        {R"({"k":"x\"y,[z]"})", "{\n    \"k\": \"x\\\"y,[z]\"\n}"},
        // An escaped backslash before a quote does.
        {R"(["a\\",1])", "[\n    \"a\\\\\",\n    1\n]"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonBeautifier::FormatJson(c.input), c.expected) << c.input;
}

TEST(JsonBeautifier, KeepsExistingWhiteSpaceAndSurvivesUnbalancedBrackets) {
    // The blank after the comma follows the four of the indentation, making five.
    EXPECT_EQ(JsonBeautifier::FormatJson("[1, 2]"), "[\n    1,\n     2\n]");
    // The depth stops at zero: after two surplus closers the opening brace still indents by one
    // level.
    EXPECT_EQ(JsonBeautifier::FormatJson("]]{"), "\n]\n]{\n    ");
}

}  // namespace
}  // namespace ss
