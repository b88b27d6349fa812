/*
 * Feeds short literal meta texts to the parser's static functions and checks the sprite records,
 * the sprite size and the wrap mode they return. The three functions report unusable input in
 * different ways: ParseSpritesRect returns no value for an empty list marker but an empty list
 * when no record is complete, ParseSpriteSize returns no value and logs an error, and
 * ParseWrapMode falls back to Repeat. Tests that expect errors hold a LogCapture while the parser
 * runs and count the messages afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "resources/YAMLParser.h"

namespace ss {

namespace {

// Exact comparison works because the expected values are small whole numbers, which a float holds
// without rounding. The rect is compared as written in the meta, so y is not flipped here.
void ExpectRect(const SpriteInfo& s, const char* name, float x, float y, float w, float h) {
    EXPECT_EQ(s.Name, name);
    EXPECT_EQ(s.Rect.x, x);
    EXPECT_EQ(s.Rect.y, y);
    EXPECT_EQ(s.Rect.width, w);
    EXPECT_EQ(s.Rect.height, h);
}

}  // namespace

TEST(YAMLParserSprites, ReadsRecordsInOrderAndIgnoresOtherLines) {
    // Line ends are mixed on purpose: \n, \r\n and a lone \r must all end a line. The pivot and
    // border lines hold "x:" and "y:" inside braces and must not overwrite the rect, and the
    // second record has no "rect:" line at all.
    const char* meta =
        "  spritePixelsToUnits: 100\n"
        "  spriteSheet:\n"
        "    sprites:\n"
        "    - name: star\n"
        "      rect:\n"
        "        x: 0\n"
        "        y: 64\n"
        "        width: 32\n"
        "        height: 32\n"
        "      pivot: {x: 0.5, y: 0.5}\n"
        "      border: {x: 1, y: 2, z: 3, w: 4}\n"
        "    - name: big key 7\r\n"
        "        spritePixelsToUnits: 50\r\n"
        "\r\n"
        "        x: 40\r"
        "        y: -3\r"
        "        width: 110\r"
        "        height: 120\r";
    auto sprites = YAMLParser::ParseSpritesRect(meta);
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 2u);
    ExpectRect((*sprites)[0], "star", 0, 64, 32, 32);
    EXPECT_EQ((*sprites)[0].Size, 0) << "a size before the list belongs to no record";
    ExpectRect((*sprites)[1], "big key 7", 40, -3, 110, 120);
    EXPECT_EQ((*sprites)[1].Size, 50);
    // The first size line in the text wins: 100 from above the list, not the 50 inside the second
    // record.
    EXPECT_EQ(YAMLParser::ParseSpriteSize(meta), 100.0f);
}

// An empty list marker voids the whole result, whether the complete record stands after it (first
// case) or before it (second case).
TEST(YAMLParserSprites, EmptyListMarkerGivesNothing) {
    struct Case {
        const char* what;
        const char* meta;
    };
    const Case cases[] = {
        {"first sprites line", "a: 1\n  sprites: []\n  - name: a\n  x: 1\n  y: 1\n  width: 1\n  height: 1\n"},
        {"second sprites line",
         "sprites:\n- name: a\n  x: 1\n  y: 1\n  width: 1\n  height: 1\nsprites: []\n"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(YAMLParser::ParseSpritesRect(c.meta).has_value()) << c.what;
    }
}

// Here the result has a value but holds no records. A record needs a "sprites:" line before it and
// all four numbers; the last text stops after width, so its record is never added.
TEST(YAMLParserSprites, TextWithoutListOrWithUnfinishedRecordGivesEmptyList) {
    const char* cases[] = {
        "",
        "\r\n\n\r",
        "- name: outside\n  x: 1\n  y: 1\n  width: 1\n  height: 1\n",
        "sprites:\n- name: unfinished\n  x: 1\n  y: 2\n  width: 3\n",
    };
    for (const char* meta : cases) {
        auto sprites = YAMLParser::ParseSpritesRect(meta);
        ASSERT_TRUE(sprites.has_value()) << meta;
        EXPECT_TRUE(sprites->empty()) << meta;
    }
}

// One bad number drops its whole record, and parsing goes on with the next. 1.5 fails because rect
// values must be whole numbers, 99999999999 because it exceeds a 32-bit int.
TEST(YAMLParserSprites, RecordWithInvalidNumberIsDroppedWithAnError) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    LogCapture log;
    auto sprites = YAMLParser::ParseSpritesRect(
        "sprites:\n"
        "- name: bad\n  x: 1.5\n  y: 0\n  width: 4\n  height: 4\n"
        "- name: huge\n  x: 0\n  y: 0\n  width: 99999999999\n  height: 4\n"
        "- name: good\n  x: 2\n  y: 3\n  width: 4\n  height: 5\n");
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 1u);
    ExpectRect((*sprites)[0], "good", 2, 3, 4, 5);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "'bad' dropped"), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "'huge' dropped"), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "invalid value in sprite meta line '  x: 1.5'"), 1);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "YAMLParser: invalid value in sprite meta line '  width: 99999999999'"),
              1);
}

// Indentation and section do not matter for the size, fractions are allowed, and the last line may
// lack a line end.
TEST(YAMLParserSize, FirstLineAnywhereGivesTheValue) {
    EXPECT_EQ(YAMLParser::ParseSpriteSize("x\n  spritePixelsToUnits: 64.5\nspritePixelsToUnits: 7\n"), 64.5f);
    EXPECT_EQ(YAMLParser::ParseSpriteSize("sprites:\n    spritePixelsToUnits: 100"), 100.0f);
    // The value is cut at the marker's own characters: 'p' and 'x' end it.
    EXPECT_EQ(YAMLParser::ParseSpriteSize("spritePixelsToUnits: 12px"), 12.0f);
}

// The marker needs a space after its colon, and the number must be above zero and fit a float,
// whose maximum is about 3.4E38. '#' does not cut the value as 'p' does, so "12#" is unusable as a
// whole.
TEST(YAMLParserSize, MissingOrUnusableValueFailsWithAnError) {
    const char* cases[] = {
        "sprites: []\n",
        "spritePixelsToUnits:100\n",
        "spritePixelsToUnits: \n",
        "spritePixelsToUnits: 0\n",
        "spritePixelsToUnits: -5\n",
        "spritePixelsToUnits: 3.4E39\n",
        "spritePixelsToUnits: 12#\n",
    };
    for (const char* meta : cases) {
        // A new capture for each text keeps the count of 1 from including errors of earlier cases.
        LogCapture log;
        EXPECT_FALSE(YAMLParser::ParseSpriteSize(meta).has_value()) << meta;
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "YAMLParser:"), 1) << meta;
    }
}

// The first marker line decides: after "one" the search does not go on to the valid 1 below it,
// and 0 followed by 1 stays Repeat.
TEST(YAMLParserWrapMode, ZeroRepeatsOtherIntegersClampGarbageRepeats) {
    struct Case {
        const char* meta;
        TextureWrapMode expected;
    };
    const Case cases[] = {
        {"    wrapMode: 0\n", TextureWrapMode::Repeat},
        {"    wrapMode: 1\n", TextureWrapMode::Clamp},
        {"    wrapMode: 2\n", TextureWrapMode::Clamp},
        {"      wrapMode: -1\r\n", TextureWrapMode::Clamp},
        {"    wrapMode: 0\n    wrapMode: 1\n", TextureWrapMode::Repeat},
        {"wrapMode: 1\n", TextureWrapMode::Repeat},  // marker needs its four spaces
        {"    wrapMode: one\n    wrapMode: 1\n", TextureWrapMode::Repeat},
        {"    wrapMode: \n", TextureWrapMode::Repeat},
        {"", TextureWrapMode::Repeat},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YAMLParser::ParseWrapMode(c.meta), c.expected) << c.meta;
    }
}

}  // namespace ss
