// The mapping from spoken words back to the shown words the karaoke colours.

#include <gtest/gtest.h>

#include "PhraseAligner.h"

namespace ss {
namespace {

std::vector<SpokenToken> Timed(const std::vector<std::string>& words) {
    std::vector<SpokenToken> tokens;
    double t = 0.1;
    for (const auto& w : words) {
        tokens.push_back({w, t, t + 0.3});
        t += 0.4;  // a 0.1 s gap after every word
    }
    return tokens;
}

struct AlignCase {
    const char* name;
    std::string shown;
    std::vector<std::string> spoken;
    std::vector<std::string> timedWords;
    // For each timed word, the spoken token its span starts at and the one it ends at.
    std::vector<std::pair<int, int>> spans;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class PhraseAlignerCases : public ::testing::TestWithParam<AlignCase> {};

TEST_P(PhraseAlignerCases, TimesEachColouredWordByItsSpokenCounterpart) {
    const AlignCase& c = GetParam();
    const PhraseAligner aligner("apple", "duck");
    const auto tokens = Timed(c.spoken);
    const auto result = aligner.Align(PhraseAligner::SplitWords(c.shown), tokens);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.words.size(), c.timedWords.size());
    for (std::size_t i = 0; i < result.words.size(); ++i) {
        EXPECT_EQ(result.words[i].content, c.timedWords[i]);
        const auto [from, to] = c.spans[i];
        EXPECT_DOUBLE_EQ(result.words[i].start, tokens[static_cast<std::size_t>(from)].start)
            << c.timedWords[i];
        // Spans run on to the next word's start, so the end is at least the last token's end.
        EXPECT_GE(result.words[i].end, tokens[static_cast<std::size_t>(to)].end) << c.timedWords[i];
        if (i + 1 < result.words.size()) {
            EXPECT_DOUBLE_EQ(result.words[i].end, result.words[i + 1].start);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhraseAligner, PhraseAlignerCases,
    ::testing::Values(
        AlignCase{"plain", "Mia has", {"Mia", "has"}, {"Mia", "has"}, {{0, 0}, {1, 1}}},
        // The picture is spoken but not coloured; the full stop is neither.
        AlignCase{
            "picture", "#ICON1# . She gets", {"apples.", "She", "gets"}, {"She", "gets"}, {{1, 1}, {2, 2}}},
        AlignCase{"secondPicture", "#ICON1# and #ICON2# .", {"apple", "and", "ducks."}, {"and"}, {{1, 1}}},
        // "?" spoken as "what" is coloured with the word after it, so that word starts at "what".
        AlignCase{"questionBeforeEquals", "+ ? =", {"plus", "what", "makes"}, {"+", "="}, {{0, 0}, {1, 2}}},
        // At the end of a phrase it belongs to the word before it.
        AlignCase{"questionLast", "= ?", {"makes", "what?"}, {"="}, {{0, 1}}},
        AlignCase{"minusSign", "\u2212", {"minus"}, {"\u2212"}, {{0, 0}}},
        // Spoken words the screen does not show lengthen the word before them.
        AlignCase{"extraSpoken",
                  "How many now ?",
                  {"How", "many", "apples", "now?"},
                  {"How", "many", "now"},
                  {{0, 0}, {1, 2}, {3, 3}}},
        AlignCase{"extraAtStart", "#ICON1# and", {"How", "many", "apples", "and"}, {"and"}, {{3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhraseAligner, ShownWordWithoutSpokenCounterpartFails) {
    const PhraseAligner aligner("apple", "");
    const auto result =
        aligner.Align(PhraseAligner::SplitWords("She gets #ICON1#"), Timed({"She", "gets", "pears"}));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("#ICON1#"), std::string::npos);
}

TEST(PhraseAligner, OnlyLabelsThatGetTheirOwnWordChangeAreTimed) {
    // Pictures are sprites, and a one-character punctuation label is coloured with the next word.
    EXPECT_EQ(PhraseAligner::KaraokeWords(PhraseAligner::SplitWords("#ICON1# . She gets #ICON2# more ?")),
              (std::vector<std::string>{"She", "gets", "more"}));
    for (const char* symbol : {"+", "=", "\u2212"})
        EXPECT_FALSE(PhraseAligner::IsStandalonePunctuation(symbol));
    for (const char* mark : {".", "?", ",", "!", "-"})
        EXPECT_TRUE(PhraseAligner::IsStandalonePunctuation(mark));
    EXPECT_TRUE(PhraseAligner::SplitWords("").empty());
}

}  // namespace
}  // namespace ss
