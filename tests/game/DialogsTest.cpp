/*
 * Tests the dialogs opened through the shared notification object: problem forms, number range and
 * the yes/no message. A dialog is built, hidden and registered there, then a Show call brings it
 * up with the values held by PlayerInfo and sets someWindowOpen. Close writes the choices back,
 * CloseWithoutSave drops them, and both clear the flag. What was really saved is read after
 * PlayerInfo::ResetInstance, which forces a new instance to load from the store.
 */
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "game/ChoseProblemTypes.h"
#include "game/LevelSettings.h"
#include "game/MessageDialog.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"

namespace ss {
namespace {

using A = Activities;

class DialogsTest : public GameFixture {
  protected:
    // Toggles that share a group other than 0 exclude each other, as the three ranges do; with the
    // default 0 several can be on together, as the forms need.
    Toggle& MakeToggle(Node& parent, const std::string& name, int group = 0) {
        Toggle& t = parent.CreateChild(name).AddComponent<Toggle>();
        t.group = group;
        return t;
    }
    /// A problem-form dialog with toggles for the given forms, registered and hidden.
    ChoseProblemTypes& MakeForms(const std::vector<A>& forms) {
        // The toggles are added in the order of the given list, which matters because the first
        // one is turned back on when none is left.
        ChoseProblemTypes& d = Build<ChoseProblemTypes>(*root, "Forms", [&](ChoseProblemTypes& dialog) {
            for (A form : forms)
                dialog.toggles.emplace_back(
                    form, Handle<Toggle>(MakeToggle(dialog.GetNode(), std::string(ActivityName(form)))));
        });
        d.GetNode().SetActive(false);
        // Registering the dialog lets the notification object open it and include it in
        // CloseAllWindows.
        notification->choseProlemTypesWindow = Handle<ChoseProblemTypes>(d);
        return d;
    }
    LevelSettings& MakeLevels() {
        LevelSettings& d = Build<LevelSettings>(*root, "Levels", [&](LevelSettings& dialog) {
            dialog.uiToggle10 = Handle<Toggle>(MakeToggle(dialog.GetNode(), "10", 1));
            dialog.uiToggle15 = Handle<Toggle>(MakeToggle(dialog.GetNode(), "15", 1));
            dialog.uiToggle20 = Handle<Toggle>(MakeToggle(dialog.GetNode(), "20", 1));
        });
        d.GetNode().SetActive(false);
        notification->levelSettingsWindow = Handle<LevelSettings>(d);
        return d;
    }
    /// The form records as a fresh process would read them from the store.
    std::vector<std::pair<A, bool>> StoredForms() {
        // Drops the instance in memory, so references taken from it earlier must not be used
        // afterwards; ask for Instance() again.
        PlayerInfo::ResetInstance();
        std::vector<std::pair<A, bool>> out;
        for (const auto& r : PlayerInfo::Instance().CheckBoxData()) out.emplace_back(r.Key(), r.Value());
        return out;
    }
};

TEST_F(DialogsTest, ProblemFormsKeepOneEnabledAndAreStoredInTheRecordOrderOnClose) {
    ChoseProblemTypes& dialog =
        MakeForms({A::X1MINUSX2Type, A::X1PLUSX2Type});  // no toggle for the other four
    PlayerInfo::Instance().CheckBoxData();               // the six default records, all enabled
    // Overwrites the default records: the first change has a toggle in this dialog, the second has
    // none and must come through Close untouched.
    PlayerInfo::Instance().AddCheckBoxData(A::X1PLUSX2Type, false);
    PlayerInfo::Instance().AddCheckBoxData(A::QUESTIONMINUSX1Type, false);
    notification->ShowChoseProblemTypesWindow();
    EXPECT_TRUE(notification->someWindowOpen);
    Toggle& minus = *dialog.GetToggle(A::X1MINUSX2Type);
    Toggle& plus = *dialog.GetToggle(A::X1PLUSX2Type);
    EXPECT_TRUE(minus.Value());
    EXPECT_FALSE(plus.Value());

    minus.OnClick();  // the last enabled form: the first toggle of the list comes back on
    EXPECT_TRUE(minus.Value());
    // With plus on as well, two forms are enabled, so minus can now be switched off without
    // leaving the list empty.
    plus.OnClick();
    minus.OnClick();  // now allowed: plus stays on
    EXPECT_FALSE(minus.Value());
    EXPECT_TRUE(plus.Value());

    dialog.Close();
    EXPECT_FALSE(notification->someWindowOpen);
    EXPECT_FALSE(dialog.GetNode().ActiveSelf());
    EXPECT_FALSE(plus.Value());  // switched off after storing
    EXPECT_TRUE(plus.ChangeCallbacks().empty());
    // The order is that of the records, not of the toggles: the dialog was given minus first, yet
    // plus is stored first.
    EXPECT_EQ(StoredForms(),
              (std::vector<std::pair<A, bool>>{{A::X1PLUSX2Type, true},
                                               {A::QUESTIONMINUSX1Type, false},  // no toggle: kept
                                               {A::QUESTIONPLUSX1Type, true},
                                               {A::X1MINUSQUESTIONType, true},
                                               {A::X1MINUSX2Type, false},
                                               {A::X1PLUSQUESTIONType, true}}));
}

TEST_F(DialogsTest, ProblemFormsCloseWithoutSaveStoresNothing) {
    ChoseProblemTypes& dialog = MakeForms({A::X1PLUSX2Type, A::X1MINUSX2Type});
    notification->ShowChoseProblemTypesWindow();
    dialog.GetToggle(A::X1MINUSX2Type)->OnClick();
    dialog.CloseWithoutSave();
    EXPECT_FALSE(notification->someWindowOpen);
    // The whole store is checked, so not even default records may have been written by opening the
    // dialog.
    EXPECT_TRUE(store->Values().empty());
}

TEST_F(DialogsTest, RangeDialogShowsTheStoredRangeAndStoresTheChosenOneOnClose) {
    LevelSettings& dialog = MakeLevels();
    PlayerInfo::Instance().SetNumberRange(PlayerInfo::Ranges::Twenty);
    notification->ShowLevelSettingsWindow();
    EXPECT_FALSE(dialog.uiToggle10->Value());
    EXPECT_FALSE(dialog.uiToggle15->Value());
    EXPECT_TRUE(dialog.uiToggle20->Value());

    // 15 is chosen but dropped by CloseWithoutSave, so the range stays 20; the second round makes
    // the same choice and keeps it through Close.
    dialog.uiToggle15->OnClick();
    dialog.CloseWithoutSave();
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 20);

    // As the scene's buttons do it: by operation name.
    EXPECT_TRUE(Reflection::Invoke(*notification, "ShowLevelSettingsWindow"));
    dialog.uiToggle15->OnClick();
    EXPECT_TRUE(Reflection::Invoke(dialog, "Close"));
    EXPECT_FALSE(notification->someWindowOpen);
    PlayerInfo::ResetInstance();  // saved: a new process reads 15
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 15);
}

TEST_F(DialogsTest, MessageDialogRunsTheChosenActionThenCloses) {
    MessageDialog& dialog = Build<MessageDialog>(*root, "Reset", [&](MessageDialog& d) {
        d.uiLabel = Handle<Label>(d.GetNode().CreateChild("Text").AddComponent<Label>());
    });
    dialog.GetNode().SetActive(false);
    notification->resetWindow = Handle<MessageDialog>(dialog);
    int yes = 0, no = 0;
    // Separate counters show that one click runs just the action that belongs to it.
    notification->ShowResetWindow(
        "Reset achievements?", [&] { ++yes; }, [&] { ++no; });
    EXPECT_TRUE(dialog.GetNode().ActiveSelf());
    EXPECT_EQ(dialog.uiLabel->Text(), "Reset achievements?");
    EXPECT_TRUE(notification->someWindowOpen);
    dialog.OnYesClick();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(dialog.GetNode().ActiveSelf());
    EXPECT_FALSE(notification->someWindowOpen);

    dialog.Show([&] { ++yes; });  // text and No action stay
    EXPECT_EQ(dialog.uiLabel->Text(), "Reset achievements?");
    dialog.OnNoClick();
    EXPECT_EQ(no, 1);
    // A null action replaces the earlier one instead of keeping it, so yes stays at 1 after the
    // click.
    dialog.Show("Again?", nullptr);
    dialog.OnYesClick();  // no action: only closes
    EXPECT_EQ(yes, 1);
}

// No window is registered in this test, so each call finds nothing to open. Setting the flag
// anyway would block the screen with no dialog there to clear it.
TEST_F(DialogsTest, MissingWindowsLeaveTheFlagAlone) {
    notification->ShowResetWindow("x", nullptr, nullptr);
    notification->ShowReplayWindow("x", nullptr, nullptr);
    notification->ShowLevelSettingsWindow();
    notification->ShowChoseProblemTypesWindow();
    notification->ShowChildLock();
    notification->CloseWithLock();
    EXPECT_FALSE(notification->someWindowOpen);
}

TEST_F(DialogsTest, CloseAllWindowsClosesOnlyWhatIsUpAndKeepsTheChoicesOfHiddenDialogs) {
    MakeForms({A::X1PLUSX2Type, A::X1MINUSX2Type});
    LevelSettings& levels = MakeLevels();
    PlayerInfo::Instance().SetNumberRange(PlayerInfo::Ranges::Fifteen);
    // Taken before any dialog opens, as the reference for the last check. The call also replaces
    // the PlayerInfo instance.
    const auto before = StoredForms();

    notification->ShowLevelSettingsWindow();
    // The range goes from 15 to 20 only if CloseAllWindows saves the open dialog.
    levels.uiToggle20->OnClick();
    notification->CloseAllWindows();  // the back key on the main screen
    EXPECT_FALSE(notification->someWindowOpen);
    EXPECT_FALSE(levels.GetNode().ActiveSelf());
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 20);  // the open dialog closes as its Close button would
    EXPECT_EQ(StoredForms(), before);  // the hidden forms dialog did not store its switched-off toggles
}

}  // namespace
}  // namespace ss
