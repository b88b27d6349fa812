#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Utf8.h"

namespace ss {
namespace {

// Each text read from its start: the code points and the bytes each took. A malformed byte reads as
// U+FFFD one byte long, so that a text is never read past its end and every byte is counted once.
TEST(Utf8, DecodesWellFormedTextAndReadsEveryMalformedByteAlone) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> codePoints;
        std::vector<std::size_t> lengths;
    };
    const Case cases[] = {
        {"one of each length",
         "a\xC3\xA9\xE2\x88\x92\xF0\x9F\x98\x80",
         {U'a', 0xE9, 0x2212, 0x1F600},
         {1, 2, 3, 4}},
        {"the highest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}, {4}},
        {"a real replacement character", "\xEF\xBF\xBD", {0xFFFD}, {3}},
        {"a lone continuation byte", "a\x80", {U'a', 0xFFFD}, {1, 1}},
        {"a cut sequence", "\xE2\x88", {0xFFFD, 0xFFFD}, {1, 1}},
        {"a sequence broken by a new lead", "\xE2\x88\xC3\xA9", {0xFFFD, 0xFFFD, 0xE9}, {1, 1, 2}},
        {"overlong forms", "\xC0\x80\xE0\x81\x81", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, {1, 1, 1, 1, 1}},
        {"a surrogate's three-byte form", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}, {1, 1, 1}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, {1, 1, 1, 1}},
        {"bytes that never lead", "\xF8\xFF", {0xFFFD, 0xFFFD}, {1, 1}},
        {"a zero byte", std::string("\0a", 2), {0, U'a'}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char32_t> codePoints;
        std::vector<std::size_t> lengths;
        for (std::size_t pos = 0; pos < c.text.size();) {
            const utf8::Decoded d = utf8::Decode(c.text, pos);
            codePoints.push_back(d.codePoint);
            lengths.push_back(d.length);
            pos += d.length;
        }
        EXPECT_EQ(codePoints, c.codePoints);
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(utf8::Length(c.text), c.codePoints.size());
    }
}

// Every code point is written in its shortest form and reads back whole; a surrogate's three-byte form
// reads back only when surrogates are accepted, and nothing else reads differently then.
TEST(Utf8, EncodesEveryCodePointInItsShortestFormAndReadsItBack) {
    struct Case {
        char32_t codePoint;
        std::string bytes;
    };
    const Case cases[] = {{0, std::string(1, '\0')},
                          {U'A', "A"},
                          {0x7F, "\x7F"},
                          {0x80, "\xC2\x80"},
                          {0x7FF, "\xDF\xBF"},
                          {0x800, "\xE0\xA0\x80"},
                          {0x2212, "\xE2\x88\x92"},
                          {0xD7FF, "\xED\x9F\xBF"},
                          {0xD800, "\xED\xA0\x80"},
                          {0xDFFF, "\xED\xBF\xBF"},
                          {0xE000, "\xEE\x80\x80"},
                          {0xFFFF, "\xEF\xBF\xBF"},
                          {0x10000, "\xF0\x90\x80\x80"},
                          {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        EXPECT_EQ(utf8::Encode(c.codePoint), c.bytes);
        const bool surrogate = c.codePoint >= 0xD800 && c.codePoint <= 0xDFFF;
        const utf8::Decoded strict = utf8::Decode(c.bytes, 0);
        EXPECT_EQ(strict.Malformed(), surrogate);
        if (!surrogate) {
            EXPECT_EQ(strict.codePoint, c.codePoint);
        }
        const utf8::Decoded loose = utf8::Decode(c.bytes, 0, utf8::Surrogates::Accepted);
        EXPECT_EQ(loose.codePoint, c.codePoint);
        EXPECT_EQ(loose.length, c.bytes.size());
    }
    EXPECT_EQ(utf8::Encode(0x110000), "\xEF\xBF\xBD");
    // Accepting surrogates accepts nothing else: overlong, cut and out-of-range forms stay malformed.
    for (const char* bad : {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_TRUE(utf8::Decode(bad, 0, utf8::Surrogates::Accepted).Malformed()) << bad;
    }
    EXPECT_FALSE(utf8::Decode("\xEF\xBF\xBD", 0).Malformed());  // a real U+FFFD
}

}  // namespace
}  // namespace ss
