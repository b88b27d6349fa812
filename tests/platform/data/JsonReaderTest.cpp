/*
 * Holds JsonReader::Read to nlohmann's parser as the reference. Read either takes a text, and must
 * then build the same document, or declines it by returning false; it may decline valid text but
 * must not accept what the reference refuses. Valid texts are compared tree by tree and then sent
 * through JsonValue::Parse, which has to agree with the reference whether or not Read took them.
 * Malformed texts and the depth limit are covered separately.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/data/JsonReader.h"
#include "platform/data/JsonValue.h"

namespace ss {
namespace {

using Json = nlohmann::ordered_json;

// Types and values equal throughout, members in the same order.
void ExpectSame(const Json& read, const Json& parsed, const std::string& text) {
    // The type is checked first because the text compared at the end would not show it: a signed
    // and an unsigned 1 print alike.
    ASSERT_EQ(read.type(), parsed.type()) << text;
    if (read.is_array() || read.is_object()) {
        ASSERT_EQ(read.size(), parsed.size()) << text;
        // Both sizes were asserted equal above, so bounding the loop by x keeps y in range too.
        auto x = read.items().begin();
        auto y = parsed.items().begin();
        for (; x != read.items().end(); ++x, ++y) {
            if (read.is_object()) {
                EXPECT_EQ(x.key(), y.key()) << text;
            }
            ExpectSame(x.value(), y.value(), text);
        }
        return;
    }
    // Scalars are compared as printed text, which keeps -0.0 apart from 0.0 where == would not.
    EXPECT_EQ(read.dump(), parsed.dump()) << text;
}

TEST(JsonReader, BuildsTheFullParsersDocumentOrDeclines) {
    struct Case {
        std::string text;
        bool taken;
    };
    // The numbers straddle the 64-bit limits: 18446744073709551615 is the largest unsigned value
    // and -9223372036854775808 the smallest signed one, while the values one step beyond fit
    // neither type and become floating point.
    const std::vector<Case> cases = {
        {" {\"b\":[1,-2,0,-0,1.5,-0.0,2e3,1E-2,18446744073709551615,18446744073709551616,"
         "-9223372036854775808,-9223372036854775809]} \n",
         true},
        {"[true,false,null,{},[],\"\"]", true},
        {R"({"a":1,"b":{"c":[2]},"a":{"d":3}})", true},  // a repeated name keeps its place
        {"\"esc \\\" \\\\ \\/ \\b \\f \\n \\r \\t end\"", true},
        {"\"Fran\xC3\xA7ois \xE2\x82\xAC \xF0\x9F\x8D\x8E\"", true},
        {"\"\\u00e9 \\ud83c\\udf4e\"", false},  // left to the full parser
        {"\xEF\xBB\xBF{\"a\":1}", false},       // byte-order mark
    };
    for (const Case& c : cases) {
        Json read;
        ASSERT_EQ(JsonReader::Read(c.text, read, JsonValue::MaxDepth), c.taken) << c.text;
        // With exceptions turned off, a failed parse yields a discarded value instead of throwing.
        Json parsed = Json::parse(c.text, nullptr, false);
        if (c.taken) ExpectSame(read, parsed, c.text);
        // Through the public parser the document is the full parser's either way.
        const std::optional<JsonValue> value = JsonValue::Parse(c.text);
        EXPECT_EQ(value.has_value(), !parsed.is_discarded()) << c.text;
        if (value) {
            EXPECT_EQ(value->Dump(), parsed.dump(-1, ' ', false, Json::error_handler_t::replace)) << c.text;
        }
    }
}

TEST(JsonReader, DeclinesEveryTextTheFullParserRefuses) {
    // The escaped high bytes are malformed UTF-8, such as an overlong form, a surrogate and a
    // cut-off sequence. 1e400 follows the grammar but overflows a double. The last entry needs its
    // explicit length of 3, or the string would end at the zero byte.
    const std::vector<std::string> refused = {"",
                                              " ",
                                              "{",
                                              "[1,]",
                                              "[1 2]",
                                              "{\"a\" 1}",
                                              "{\"a\":1,}",
                                              "{a:1}",
                                              "01",
                                              "-",
                                              "1.",
                                              ".5",
                                              "+1",
                                              "1e",
                                              "1e+",
                                              "tru",
                                              "nul",
                                              "nullx",
                                              "[1]]",
                                              "{} {}",
                                              "\"open",
                                              "\"bad \\x escape\"",
                                              "\"tab\there\"",
                                              "\"\xC0\xAF\"",
                                              "\"\xED\xA0\x80\"",
                                              "\"\xF4\x90\x80\x80\"",
                                              "\"\xE2\x82\"",
                                              "\"\x80\"",
                                              "'a'",
                                              "1e400",
                                              std::string("[\0]", 3)};
    for (const std::string& text : refused) {
        // Confirms that the reference really refuses the entry, so that the expectation below
        // means something.
        ASSERT_TRUE(Json::parse(text, nullptr, false).is_discarded()) << text;
        Json read;
        EXPECT_FALSE(JsonReader::Read(text, read, JsonValue::MaxDepth)) << text;
    }
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    Json read;
    // The limit is inclusive: 300 nested arrays are declined at 299 and read at 300.
    EXPECT_FALSE(JsonReader::Read(deep, read, 299));
    EXPECT_TRUE(JsonReader::Read(deep, read, 300));
}

}  // namespace
}  // namespace ss
