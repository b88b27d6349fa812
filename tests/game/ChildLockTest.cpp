/*
 * Tests two gates that stand in front of the store page: a multiplication question that must be
 * answered, and a window that acts once it has stayed open for three seconds. Nothing real is
 * opened; the editor variant of the native plug-in writes a log line, and the tests count those
 * lines with LogCapture. The question is shown, filled by value, keyboard or digit pad, then
 * checked. The timed gate is reached through the notification registry, and frames are stepped to
 * just before and just after its time. Both share the registry's someWindowOpen flag, which has to
 * be false again once a gate has closed.
 */
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/ChildLock.h"
#include "game/ChildLockPressEdition.h"
#include "game/MessageDialog.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextInput.h"
#include "promotion/NativePluginFactory.h"

namespace ss {
namespace {

class ChildLockTest : public GameFixture {
  protected:
    // The variant is chosen statically, so it outlives a test; the destructor clears it to keep it
    // from reaching other tests in the process.
    ChildLockTest() { NativePluginFactory::UseVariant(NativePluginFactory::Variant::Editor); }
    ~ChildLockTest() override { NativePluginFactory::UseVariant(std::nullopt); }

    // Builds the question with its label and input wired before the node is first activated, then
    // hides it, so that each test opens it through Show.
    ChildLock& MakeQuestion() {
        ChildLock& lock = Build<ChildLock>(*root, "ChildLock", [](ChildLock& c) {
            c.label = Handle<Label>(c.GetNode().CreateChild("Question").AddComponent<Label>());
            Node& field = c.GetNode().CreateChild("Input");
            TextInput& input = field.AddComponent<TextInput>();
            input.label = Handle<Label>(field.AddComponent<Label>());
            c.input = Handle<TextInput>(input);
        });
        lock.GetNode().SetActive(false);
        return lock;
    }
    ChildLockPressEdition& MakeGate() {
        ChildLockPressEdition& gate =
            Build<ChildLockPressEdition>(*root, "Gate", [](ChildLockPressEdition& g) {
                g.sprite = Handle<SpriteWidget>(g.GetNode().AddComponent<SpriteWidget>());
            });
        gate.GetNode().SetActive(false);
        // ShowChildLock and CloseWithLock are called on the registry, not on the gate, so the gate
        // must be registered here first.
        notification->childLockWindow = Handle<ChildLockPressEdition>(gate);
        return gate;
    }
};

TEST_F(ChildLockTest, QuestionForSixAndEightAcceptsFortyEightOnly) {
    ChildLock& lock = MakeQuestion();
    // The match is exact: a space on either side of 48, or a further digit as in 480, counts as
    // wrong.
    const std::map<std::string, int> answers = {{"48", 1}, {"48 ", 0}, {" 48", 0},
                                                {"47", 0}, {"", 0},    {"480", 0}};
    for (const auto& [typed, opened] : answers) {
        lock.Show(ChildLock::Numbers::six, ChildLock::Numbers::eight);
        EXPECT_EQ(lock.label->Text(),
                  "To rate the app on its store page,\nanswer this question:\nWhat is six times eight?");
        EXPECT_EQ(lock.input->Value(), "");
        lock.input->SetValue(typed);
        // Raised by hand so that the check below proves CheckAnswer lowers it, for wrong answers
        // too.
        notification->someWindowOpen = true;
        LogCapture log;
        lock.CheckAnswer();
        EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.ShowOtherApp("), opened)
            << typed;
        EXPECT_FALSE(notification->someWindowOpen);
        EXPECT_FALSE(lock.GetNode().ActiveSelf()) << typed;  // closed, right or wrong
    }
}

TEST_F(ChildLockTest, TheFieldKeepsTheKeyboardWithACaretAndReturnChecksTheAnswer) {
    ChildLock& lock = MakeQuestion();
    lock.Show(ChildLock::Numbers::six, ChildLock::Numbers::eight);
    engine.Step(1.0f / 60);
    ASSERT_TRUE(lock.input->IsSelected());
    EXPECT_EQ(lock.input->label->Text(), "|");  // an empty answer: the caret alone
    // No call selects the field again, so the digits below arrive only if it takes the selection
    // back by itself.
    lock.input->SetSelected(false);             // a tap elsewhere in the dialog
    // Key down and key up each get a frame of their own, so the two digits and Return register as
    // separate presses.
    auto press = [&](Key key) {
        Input::QueueKey(key, true);
        engine.Step(1.0f / 60);
        Input::QueueKey(key, false);
        engine.Step(1.0f / 60);
    };
    press(Key::Digit4);
    press(Key::Digit8);
    EXPECT_EQ(lock.input->Value(), "48");
    EXPECT_EQ(lock.input->label->Text().substr(0, 2), "48");
    Wait(0.6f);  // the caret blinks
    const std::string a = lock.input->label->Text();
    Wait(0.5f);
    EXPECT_NE(lock.input->label->Text(), a);
    LogCapture log;
    notification->someWindowOpen = true;
    press(Key::Return);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.ShowOtherApp("), 1);
    EXPECT_FALSE(lock.GetNode().ActiveSelf());
}

// The dialog's own digit pad answers without a keyboard: its keys fill the field up to two digits and erase;
// the pad's right answer opens the store like a typed one, and a wrong one closes the question.
TEST_F(ChildLockTest, DigitPadEntersTheAnswerWithoutAKeyboard) {
    ChildLock& lock = MakeQuestion();
    // Makes the third press of 4, 8, 1 drop out, leaving 48.
    lock.input->characterLimit = 2;
    struct Case {
        std::vector<int> presses;  // -1: the erase key
        std::string value;
        int opened;
    };
    // With an erase in the middle, 4, 7, erase, 8 goes through 4, 47, 4 and ends at 48. Erasing an
    // empty field leaves it empty.
    const std::vector<Case> cases = {
        {{4, 8}, "48", 1}, {{4, 8, 1}, "48", 1}, {{4, 7, -1, 8}, "48", 1},
        {{8, 4}, "84", 0}, {{-1, -1}, "", 0},    {{4}, "4", 0},
    };
    for (const Case& c : cases) {
        lock.Show(ChildLock::Numbers::six, ChildLock::Numbers::eight);
        for (int key : c.presses) key < 0 ? lock.DeleteLast() : lock.PressDigit(key);
        EXPECT_EQ(lock.input->Value(), c.value);
        LogCapture log;
        lock.CheckAnswer();
        EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.ShowOtherApp("), c.opened)
            << c.value;
        EXPECT_FALSE(lock.GetNode().ActiveSelf()) << c.value;
    }
}

TEST_F(ChildLockTest, RandomQuestionsUseNumbersFromTwoToNineAndAskForTheirProduct) {
    ChildLock& lock = MakeQuestion();
    const std::map<std::string, int> values = {{"two", 2}, {"three", 3}, {"four", 4},  {"five", 5},
                                               {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}};
    std::map<int, int> seen;
    // A fixed seed gives the same 200 questions on each run, so the check that all eight numbers
    // turn up cannot fail by chance.
    Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        lock.Show();
        const std::string& text = lock.label->Text();
        const auto is = text.rfind("What is ");
        const auto times = text.rfind(" times ");
        ASSERT_NE(is, std::string::npos);
        ASSERT_NE(times, std::string::npos);
        // "What is " has 8 characters and " times " has 7. In "What is six times eight?" the
        // second marker is at 11, so the first word has 11 - 0 - 8 = 3 letters; the other starts
        // at 18 and has 24 - 11 - 8 = 5, the question mark left out.
        const std::string a = text.substr(is + 8, times - is - 8);
        ASSERT_EQ(text.back(), '?');
        const std::string b = text.substr(times + 7, text.size() - times - 8);
        ASSERT_TRUE(values.count(a) && values.count(b)) << text;
        EXPECT_EQ(lock.answer, values.at(a) * values.at(b));
        ++seen[values.at(a)];
    }
    EXPECT_EQ(seen.size(), 8u);  // every member is drawn
}

TEST_F(ChildLockTest, GateLeftOpenPastItsTimeOpensTheRatingPageOnceAndHides) {
    ChildLockPressEdition& gate = MakeGate();
    int closed = 0;
    const ListenerId id = ChildLockPressEdition::PromoClosed.Add([&] { ++closed; });
    LogCapture log;
    notification->ShowChildLock();
    EXPECT_TRUE(notification->someWindowOpen);
    EXPECT_EQ(gate.sprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // 2.9 s is 174 frames and the next 0.2 s adds 12, so the two checks lie on either side of the
    // 180 frames that make 3 s.
    Wait(2.9f);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.RateThisApp"), 0);
    Wait(0.2f);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.RateThisApp"), 1);
    EXPECT_FALSE(gate.GetNode().ActiveSelf());
    EXPECT_FALSE(notification->someWindowOpen);
    EXPECT_EQ(closed, 1);
    Wait(4);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.RateThisApp"), 1);
    // The listener holds a reference to the local counter and the event is static, so it must be
    // removed before the test returns.
    ChildLockPressEdition::PromoClosed.Remove(id);
}

TEST_F(ChildLockTest, GateHiddenEarlyDoesNothingAndALateCloseDoesNotStopIt) {
    ChildLockPressEdition& gate = MakeGate();
    LogCapture log;
    notification->ShowChildLock();
    Wait(2);
    // Hides the node directly, without Close; by the next check 5 s have passed since it was
    // shown, and still nothing may fire.
    gate.GetNode().SetActive(false);
    Wait(3);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.RateThisApp"), 0);

    notification->ShowChildLock();  // the wait starts again
    Wait(1);
    gate.Close();  // hides after 1 s, before the 3 s are up
    Wait(1.1f);
    EXPECT_FALSE(gate.GetNode().ActiveSelf());
    EXPECT_EQ(gate.sprite->GetColor(), Color::White());
    Wait(3);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.RateThisApp"), 0);

    notification->ShowChildLock();
    Wait(2.5f);
    gate.Close();  // less than the close delay before the time is up: the action still fires
    Wait(1);
    // The same capture has run since the start, so a count of 1 also shows that the two earlier
    // rounds added nothing.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "EditorNativePlugin.RateThisApp"), 1);
}

TEST_F(ChildLockTest, GateWithoutActionClosesEveryDialogAfterItsTime) {
    MakeGate();
    MessageDialog& reset = Build<MessageDialog>(*root, "Reset");
    notification->resetWindow = Handle<MessageDialog>(reset);
    notification->ShowResetWindow("Reset achievements?", nullptr, nullptr);
    // Starts the gate's wait with no rating action: the reset dialog is still open at 2 s and
    // closed by 3.2 s.
    notification->CloseWithLock();
    Wait(2);
    EXPECT_TRUE(reset.GetNode().ActiveSelf());
    Wait(1.2f);
    EXPECT_FALSE(reset.GetNode().ActiveSelf());
    EXPECT_FALSE(notification->someWindowOpen);
}

}  // namespace
}  // namespace ss
