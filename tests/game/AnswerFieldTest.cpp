/*
 * Checks the blinking caret of AnswerField by reading the text of its label as engine time passes.
 * SetAnswer and Enabled drive the field, a routine in the engine does the blinking, and the tests
 * look at both the label and the number of running routines. The label is a node of its own beside
 * the field.
 */
#include <string>
#include <vector>

#include "GameFixture.h"
#include "effects/ComponentExtensions.h"
#include "game/AnswerField.h"
#include "platform/core/Log.h"
#include "platform/widgets/Label.h"

namespace ss {
namespace {

class AnswerFieldTest : public GameFixture {
  protected:
    AnswerField& MakeField() {
        label = &root->CreateChild("Label").AddComponent<Label>();
        // The label is handed over inside the build callback because a field built without one has
        // already logged an error when Build returns.
        return Build<AnswerField>(*root, "Answer",
                                  [this](AnswerField& f) { f.label = Handle<Label>(*label); });
    }
    /// The text shown at the middle of each of the next `count` half-second blinks.
    std::vector<std::string> Shown(int count) {
        std::vector<std::string> out;
        // Reads at 0.25, 0.75, 1.25 and 1.75 s, midway between blinks, so a frame of rounding
        // cannot change the result.
        for (int i = 0; i < count; ++i) {
            Wait(0.25f);
            out.push_back(label->Text());
            Wait(0.25f);
        }
        return out;
    }
    Label* label = nullptr;
};

TEST_F(AnswerFieldTest, CaretBlinksEveryHalfSecondWhileFewerThanTwoDigitsShow) {
    AnswerField& field = MakeField();
    field.SetAnswer("");
    field.Enabled(true);
    EXPECT_EQ(label->Text(), "|");  // the first blink comes at once
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"|", "", "|", ""}));

    field.SetAnswer("7");  // a new value shows without the caret; the next blink adds it
    EXPECT_EQ(label->Text(), "7");
    const auto seven = Shown(4);
    EXPECT_EQ(seven[0], "7");
    EXPECT_EQ(seven[1], "7|");
    EXPECT_EQ(seven[2], "7");
    EXPECT_EQ(seven[3], "7|");

    field.SetAnswer("12");
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"12", "12", "12", "12"}));
}

TEST_F(AnswerFieldTest, DisablingHidesTheFieldAndEndsTheBlinking) {
    AnswerField& field = MakeField();
    field.SetAnswer("3");
    field.Enabled(true);
    field.Enabled(false);
    EXPECT_FALSE(field.GetNode().ActiveSelf());
    // The count covers the whole engine, so zero means that no routine is left at all.
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    field.Enabled(true);
    field.Enabled(true);  // re-enabling does not start a second chain
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
}

TEST_F(AnswerFieldTest, MissingLabelIsReportedAndSetAnswerDoesNothing) {
    LogCapture log;
    AnswerField& field = Build<AnswerField>(*root, "Answer");
    EXPECT_EQ(log.Count(LogLevelKind::Error, "'Answer (AnswerField)' has invalid 'label' value"), 1);
    field.SetAnswer("5");
    field.Enabled(true);
    // Gives a blink time to run into the absent label.
    Wait(1);
}

}  // namespace
}  // namespace ss
