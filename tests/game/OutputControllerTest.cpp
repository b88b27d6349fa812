#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquationFixture.h"
#include "game/Number.h"
#include "game/NumberLabel.h"

namespace ss {
namespace {

using Items = std::vector<std::string>;

class OutputControllerTest : public EquationFixture {};

TEST_F(OutputControllerTest, WordsNumbersAndPicturesFillRowsByCharacterBudget) {
    Task& task = MakeTask("cat dog #X1# #ICON1# and");
    output->Print(task);

    // cat (3) + dog (3) + x1 (1 or 2 digits) leave too little room for a picture (4), and a number stays
    // with the picture after it: both start the second row.
    ASSERT_EQ(output->lines.size(), 2u);
    const auto x1Digits = static_cast<int>(output->firstNumber->numberLabel->Text().size());
    EXPECT_EQ(RowItems(0), (Items{"FAKEICON", "0_label", "3_label"}));
    EXPECT_EQ(RowItems(1), (Items{"FAKEICON", "0_label", std::to_string(x1Digits) + "_icon",
                                  std::to_string(x1Digits + 4) + "_label"}));
    EXPECT_EQ(output->lines[0]->countInLine, 6);
    EXPECT_EQ(output->lines[1]->countInLine, x1Digits + 7);
    EXPECT_EQ(output->lines[1]->GetNode().Child(2).GetComponent<SpriteWidget>()->SpriteName(), "apple");

    // Numbers and pictures are not word labels; the karaoke gets the words in reading order.
    EXPECT_EQ(LabelTexts(), (Items{"cat", "dog", "and"}));
    EXPECT_FALSE(output->secondNumber);
    EXPECT_EQ(output->firstNumber->numberLabel->Depth(), NumberLabel::DEPTH);
}

TEST_F(OutputControllerTest, FullRowsLongWordsAndEmptyWords) {
    struct Case {
        std::string text;
        std::vector<Items> rows;
        Items labels;
    };
    const std::vector<Case> cases = {
        // Exactly ten characters fill a row: even one more character starts the next.
        {"abcde fghij k",
         {{"FAKEICON", "0_label", "5_label"}, {"FAKEICON", "0_label"}},
         {"abcde", "fghij", "k"}},
        // A word longer than a row overfills a row of its own; the next word starts another.
        {"abcdefghijkl x", {{"FAKEICON", "0_label"}, {"FAKEICON", "0_label"}}, {"abcdefghijkl", "x"}},
        // The budget counts characters: "−" and "é" are one each, so "5 − été" (1 + 1 + 3) and "abcde" fill
        // exactly ten.
        {"a \u2212 \u00e9t\u00e9 abcde z",
         {{"FAKEICON", "0_label", "1_label", "2_label", "5_label"}, {"FAKEICON", "0_label"}},
         {"a", "\u2212", "\u00e9t\u00e9", "abcde", "z"}},
        // Trailing punctuation never starts a row: it goes with the word before it, which moves along
        // when both do not fit.
        {"abcdefg abc . x",
         {{"FAKEICON", "0_label"}, {"FAKEICON", "0_label", "3_label", "4_label"}},
         {"abcdefg", "abc", ".", "x"}},
        {"abcdefg abc ?! x",
         {{"FAKEICON", "0_label"}, {"FAKEICON", "0_label", "3_label", "5_label"}},
         {"abcdefg", "abc", "?!", "x"}},
        // A "?" after a sign is the unknown, not punctuation: it may start a row.
        {"abcdefg ab = ?",
         {{"FAKEICON", "0_label", "7_label", "9_label"}, {"FAKEICON", "0_label"}},
         {"abcdefg", "ab", "=", "?"}},
        // Two blanks give an empty word, which is a label of its own.
        {"a  b", {{"FAKEICON", "0_label", "1_label", "1_label"}}, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        output->Print(MakeTask(c.text));
        ASSERT_EQ(output->lines.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(RowItems(i), c.rows[i]);
        EXPECT_EQ(LabelTexts(), c.labels);
    }
}

TEST_F(OutputControllerTest, RowsAreHiddenUntilLaidOutAtTheEndOfTheFrame) {
    output->Print(MakeTask("one two three four five six"));
    ASSERT_EQ(output->lines.size(), 3u);
    for (const auto& line : output->lines) EXPECT_FLOAT_EQ(line->GetTransform().LocalPosition().z, -24000);

    engine.Step(1.0f / 60);
    for (std::size_t i = 0; i < 3; ++i) {
        const Node& row = output->lines[i]->GetNode();
        EXPECT_EQ(row.Parent(), wrapper);
        EXPECT_EQ(row.Name(), "Line_" + std::to_string(i));
        EXPECT_EQ(row.GetTransform().LocalPosition(), (Vec3{0, -40.0f * static_cast<float>(i), 0}));
    }
    // The table put the words side by side, after the spacer.
    const Node& first = output->lines[0]->GetNode();
    EXPECT_LT(first.Child(0).GetTransform().LocalPosition().x,
              first.Child(1).GetTransform().LocalPosition().x);
    EXPECT_LT(first.Child(1).GetTransform().LocalPosition().x,
              first.Child(2).GetTransform().LocalPosition().x);
}

TEST_F(OutputControllerTest, NumbersPulseWhileSpokenAndStopOnRestart) {
    output->Print(MakeTask("#X1# plus #X2#"));
    Tweener* first = output->firstNumber->GetTweener();
    Tweener* second = output->secondNumber->GetTweener();
    ASSERT_TRUE(first && second);

    sound->ClipStartPlaying.Invoke(0);
    EXPECT_FALSE(first->Enabled() || second->Enabled());
    sound->ClipStartPlaying.Invoke(1);
    EXPECT_TRUE(first->Enabled());
    EXPECT_FALSE(second->Enabled());
    sound->ClipStartPlaying.Invoke(3);
    EXPECT_TRUE(second->Enabled());

    // A feedback sound or a restart stops both pulses in their end state.
    sound->ClipStartPlaying.Invoke(-1);
    EXPECT_FALSE(first->Enabled() || second->Enabled());

    // An equation without numbers ignores the number slots.
    output->Print(MakeTask("no numbers here"));
    EXPECT_FALSE(output->firstNumber || output->secondNumber);
    sound->ClipStartPlaying.Invoke(1);
    sound->ClipStartPlaying.Invoke(3);
    EXPECT_EQ(LabelTexts(), (Items{"no", "numbers", "here"}));
}

TEST_F(OutputControllerTest, ClearRemovesRowsAndTheAnswerFieldFollowsTheTypedNumber) {
    output->Print(MakeTask("a b"));
    EXPECT_TRUE(answer->GetNode().ActiveSelf());
    Number typed;
    typed.AddNumber(1);
    typed.AddNumber(2);
    output->PrintAnswer(typed);
    EXPECT_EQ(answer->label->Text(), "12");
    output->PrintAnswer(Number{});
    EXPECT_EQ(answer->label->Text(), "");

    output->Clear();
    EXPECT_TRUE(output->lines.empty());
    EXPECT_TRUE(output->labels.empty());
    EXPECT_EQ(wrapper->ChildCount(), 0u);
    EXPECT_FALSE(answer->GetNode().ActiveSelf());
}

TEST_F(OutputControllerTest, MissingReferencesAreReportedAndPrintAddsNothing) {
    LogCapture log;
    auto& bare = Build<OutputController>(*root, "Bare");
    EXPECT_EQ(log.Count(LogLevelKind::Error, "'Bare (OutputController)' has invalid 'lineTemplate' value"),
              1);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "'Bare (OutputController)' has invalid 'textWrapper' value"), 1);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "'Bare (OutputController)' has invalid 'soundController' value"),
              1);
    bare.Print(MakeTask("a b"));
    bare.PrintAnswer(Number{});
    EXPECT_TRUE(bare.lines.empty());
    EXPECT_EQ(bare.GetNode().ChildCount(), 0u);
}

}  // namespace
}  // namespace ss
