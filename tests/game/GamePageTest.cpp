/*
 * Plays whole games on a page in the headless engine, from entering it to the last task. The
 * fixture registers a small task database and builds the parts; Enter links them into a page with
 * the manager the test picks. Tests then send keypad or back keys, let time pass with Wait, and
 * check the page's task and counter, the sound, the answer text, the stars and the saved progress.
 * Enter has to come before the helpers that use the page, which is null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquationFixture.h"
#include "effects/TweenAnimator.h"
#include "game/ChildLockPressEdition.h"
#include "game/ControllButtons.h"
#include "game/GamePage.h"
#include "game/GameTasksManager.h"
#include "game/Karaoke.h"
#include "game/Keyboard.h"
#include "game/Progressbar.h"
#include "game/TilebayTasksManager.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/reflect/Reflection.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationController.h"
#include "tasks/DataBase.h"
#include "tasks/DataManager.h"

namespace ss {
namespace {

// Four addition tasks with ids 0..3: "#X1# plus #X2#".
std::string Database() {
    // The comma goes in front of every object but the first, so the second piece starts with
    // ,{"id":1 and the list stays valid JSON. The tests compare against these ids.
    std::string doc = "{\"x1plusx2Tasks\":[";
    for (int i = 0; i < 4; ++i)
        doc +=
            std::string(i ? "," : "") + "{\"id\":" + std::to_string(i) +
            ",\"activity\":\"X1PLUSX2Type\",\"type\":\"X1plusX2\",\"text\":\"#X1# plus #X2#\",\"icons\":[]}";
    return doc + "]}";
}

// 4000 samples at 8000 per second on one channel last half a second. The name is what Playing()
// reports, so each clip needs its own.
Handle<AudioClip> Clip(const std::string& name) {
    AudioClip& clip = AssetStore::Create<AudioClip>(std::vector<std::int16_t>(4000, 500), 8000, 1);
    clip.SetName(name);
    return clip;
}

// A game page with the keypad, controls, sound, equation, answer tween, ten stars and the pause blocker,
// entered as navigation does, on the stand-alone manager (or a module manager).
class GamePageTest : public EquationFixture {
  protected:
    GamePageTest() {
        Audio::Open(false);
        // The data manager is shared between tests, so an instance left from before is dropped and
        // cannot keep serving other tasks.
        DataManager::ResetInstance();
        const std::string doc = Database();
        // The document is captured by value because the template may be used long after this
        // constructor's local string is gone.
        Resources::RegisterTemplate("Data/DataBase",
                                    [doc](Node& n) { n.AddComponent<DataBase>().ReadDocument(doc); });
        sound->correctAnswer = Clip("correct");
        sound->incorrectAnswer = Clip("incorrect");
        keyboard = &Build<Keyboard>(*root, "Keyboard");
        buttons = &Build<ControllButtons>(*root, "Controls");
        Node& tweenNode = root->CreateChild("AnswerTween");
        // Disabled at first, so finding it enabled later proves that the page started the tween.
        tweenNode.AddComponent<TweenScale>().SetEnabled(false);
        tween = &tweenNode.AddComponent<TweenAnimator>();
        stars = &Build<Progressbar>(*root, "Stars", [](Progressbar& p) {
            for (int i = 0; i < 10; ++i)
                p.uiSprites.emplace_back(
                    p.GetNode().CreateChild("star" + std::to_string(i)).AddComponent<SpriteWidget>());
        });
        Node& blockerNode = root->CreateChild("Blocker");
        blocker = &blockerNode.AddComponent<SpriteWidget>();
        // A visible alpha that differs from zero lets a test see both that the pause hides the
        // blocker and that the old value comes back afterwards.
        blocker->SetAlpha(0.5f);
        blockerNode.SetActive(false);
        standAlone = &AssetStore::Create<GameTasksManager>();
    }
    // Runs before the base fixtures' destructors, so the assets and the shared data manager are
    // released while the engine and its nodes still exist. The clips and managers created through
    // AssetStore go with Clear, and pointers to them end here.
    ~GamePageTest() override {
        DataManager::ResetInstance();
        Resources::Reset();
        Audio::Close();
        AssetStore::Clear();
    }

    /// Builds the page and enters it as navigation would.
    GamePage& Enter(GameTasksManagerBase& manager) {
        // The references are set while the node is inactive, then the two navigation calls follow
        // in this order. With the stand-alone manager the page then waits on its main screen for
        // StartPlay; a module with ShowMainScreen off is already playing when this returns.
        page = &Build<GamePage>(*root, "GamePage", [&](GamePage& p) {
            p.keyboard = Handle<Keyboard>(keyboard);
            p.controllButtons = Handle<ControllButtons>(buttons);
            p.soundController = Handle<SoundController>(sound);
            p.outputController = Handle<OutputController>(output);
            p.answerLabelTweener = Handle<TweenAnimator>(tween);
            p.progressbar = Handle<Progressbar>(stars);
            p.checkBoxPanel = Handle<Node>(&root->CreateChild("CheckBoxPanel"));
            p.blockCollider = Handle<SpriteWidget>(blocker);
            p.TasksManager = Handle<GameTasksManagerBase>(&manager);
        });
        page->OnNavigatedTo({});
        page->OnNavigatedToCompleted();
        return *page;
    }

    void Press(ButtonKeys k) { keyboard->OnButtonClicked(k); }
    // Sends one key per decimal digit, so 12 becomes key 1 and then key 2. This relies on the
    // digit keys having the values 0 to 9. The value must not be negative: '-' would turn into key
    // value -3.
    void Type(int value) {
        for (char c : std::to_string(value)) Press(static_cast<ButtonKeys>(c - '0'));
    }
    // Takes the answer from the task on show, so a game must be running: on the main screen
    // currentTask is null.
    void AnswerRight() {
        Type(page->currentTask->Answer());
        Press(ButtonKeys::Key_Enter);
    }
    // Press and release get a frame each, so the key is up again before the next call. One call
    // therefore advances the game by two frames.
    void BackKey() {
        Input::QueueKey(Key::Escape, true);
        engine.Step(1.0f / 60);
        Input::QueueKey(Key::Escape, false);
        engine.Step(1.0f / 60);
    }
    // Names the clip set on the sound controller's source, whether or not it is still sounding;
    // empty if there is no source or no clip.
    std::string Playing() const {
        const AudioClip* clip = sound->audio() ? sound->audio()->Clip().Get() : nullptr;
        return clip ? clip->Name() : "";
    }
    /// The answer field's text without the blinking caret.
    std::string Shown() const {
        std::string text = answer->label->Text();
        std::erase(text, '|');
        return text;
    }
    // Each comparison adds 1 or 0, so the sum is the number of stars showing the full sprite.
    int FullStars() const {
        int n = 0;
        for (const auto& s : stars->uiSprites) n += s->SpriteName() == stars->fullStarName;
        return n;
    }

    Keyboard* keyboard = nullptr;
    ControllButtons* buttons = nullptr;
    TweenAnimator* tween = nullptr;
    Progressbar* stars = nullptr;
    SpriteWidget* blocker = nullptr;
    GameTasksManager* standAlone = nullptr;
    GamePage* page = nullptr;
};

TEST_F(GamePageTest, EnteringChecksEveryReferenceWithItsLevel) {
    // Capturing has to start before the page is entered, as the checks log during OnNavigatedTo.
    LogCapture log;
    auto& bare = Build<GamePage>(*root, "Bare");
    bare.OnNavigatedTo({});
    const std::string prefix = "'Bare (GamePage)' has invalid '";
    // Only the answer tween is a warning and only the check box panel is plain information; the
    // other references count as errors.
    const std::vector<std::pair<std::string, LogLevelKind>> expected = {
        {"keyboard", LogLevelKind::Error},
        {"controllButtons", LogLevelKind::Error},
        {"soundController", LogLevelKind::Error},
        {"outputController", LogLevelKind::Error},
        {"answerLabelTweener", LogLevelKind::Warning},
        {"progressbar", LogLevelKind::Error},
        {"checkBoxPanel", LogLevelKind::Info},
        {"blockCollider", LogLevelKind::Error},
        {"tutorialController", LogLevelKind::Error},
        {"movingPanel", LogLevelKind::Error},
    };
    // Each message must appear exactly once at its level, for example "'Bare (GamePage)' has
    // invalid 'keyboard' value".
    for (const auto& [field, level] : expected)
        EXPECT_EQ(log.Count(level, prefix + field + "' value"), 1) << field;

    // The scene dump shows the page's state by name.
    EXPECT_EQ(Reflection::ToText(Reflection::Get(bare, "currentActivity")), "none");
    // std::get throws on another type, so these lines fix the type of the reflected value as well
    // as its content.
    EXPECT_EQ(std::get<int>(Reflection::Get(bare, "counter")), 0);
    EXPECT_EQ(std::get<bool>(Reflection::Get(bare, "isRunning")), false);
}

TEST_F(GamePageTest, RightAnswerRecordsSavesLightsAStarPausesThenShowsTheNextTask) {
    Enter(*standAlone);
    EXPECT_EQ(page->currentActivity, Activities::none);
    page->StartPlay();
    ASSERT_NE(page->currentTask, nullptr);
    EXPECT_EQ(page->currentActivity, Activities::PlayMode);
    const int first = page->currentTask->Id();
    // With no progress stored yet, play begins at the lowest id.
    EXPECT_EQ(first, 0);
    ASSERT_EQ(output->lines.size(), 1u);

    AnswerRight();
    EXPECT_EQ(page->counter, 1);
    ASSERT_EQ(PlayerInfo::Instance().CompletedTasksData().size(), 1u);
    EXPECT_EQ(PlayerInfo::Instance().CompletedTasksData()[0].Value(), first);
    // Looks in the store itself right after the answer: progress is written at once, not when the
    // game is left.
    EXPECT_NE(store->GetString("CompletedTasksNameValue").find("\"X1PLUSX2Type\""), std::string::npos);
    EXPECT_EQ(FullStars(), 1);
    EXPECT_EQ(Playing(), "correct");

    // The pause: the blocker catches touches invisibly, the back key and a second Enter do nothing.
    EXPECT_TRUE(page->isRunning);
    EXPECT_TRUE(blocker->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(blocker->Alpha(), 0);
    // Started only now, so that the count below covers just the back key pressed during the pause.
    LogCapture log;
    BackKey();
    EXPECT_EQ(log.Count(LogLevelKind::Info, "PlayMode"), 1);
    Press(ButtonKeys::Key_Enter);
    EXPECT_EQ(page->counter, 1);
    EXPECT_EQ(page->currentActivity, Activities::PlayMode);
    EXPECT_EQ(page->currentTask->Id(), first);

    // BackKey has already used two frames, so with these 60 it is 62 frames, about 1.03 s, since
    // the answer: just past the pause.
    Wait(1.0f);
    EXPECT_FALSE(page->isRunning);
    EXPECT_FALSE(blocker->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(blocker->Alpha(), 0.5f);
    EXPECT_EQ(page->currentTask->Id(), 1);
    EXPECT_EQ(page->number.Text(), "");

    // Leaving the game and playing again resumes with the first task not yet completed.
    BackKey();
    EXPECT_EQ(page->currentActivity, Activities::none);
    EXPECT_EQ(page->counter, 0);
    EXPECT_TRUE(output->lines.empty());
    page->StartPlay();
    EXPECT_EQ(page->currentTask->Id(), 1);
}

TEST_F(GamePageTest, WrongOrEmptyAnswerGivesFeedbackAndClearsAfterOneSecond) {
    Enter(*standAlone);
    page->StartPlay();
    const int right = page->currentTask->Answer();
    // -1 stands for pressing Enter with nothing typed; right + 1 is a number that is sure to be
    // wrong.
    for (const int typed : {-1, right + 1}) {
        SCOPED_TRACE(typed);
        if (typed >= 0) Type(typed);
        Press(ButtonKeys::Key_Enter);
        EXPECT_EQ(page->counter, 0);
        EXPECT_EQ(Playing(), "incorrect");
        EXPECT_TRUE(tween->GetTweener()->Enabled());
        EXPECT_EQ(Shown(), typed >= 0 ? std::to_string(typed) : "");
        // 54 frames are still inside the second, so the typed number must remain. The 12 frames of
        // the next wait make 66, or 1.1 s, and the field must be empty by then.
        Wait(0.9f);
        EXPECT_EQ(page->number.Text(), typed >= 0 ? std::to_string(typed) : "");
        Wait(0.2f);
        EXPECT_EQ(page->number.Text(), "");
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(page->isRunning);
        // Stopped by hand so that the second round cannot pass the tween check on the first
        // round's animation.
        tween->StopTween();
    }
    EXPECT_TRUE(PlayerInfo::Instance().CompletedTasksData().empty());
}

TEST_F(GamePageTest, BackKeyOnTheMainScreenClosesDialogsFirst) {
    Enter(*standAlone);
    // The flag alone plays the part of an open dialog. The first back key may only clear it; the
    // second one asks the application to quit.
    notification->someWindowOpen = true;
    BackKey();
    EXPECT_FALSE(notification->someWindowOpen);
    EXPECT_FALSE(Application::QuitRequested());
    BackKey();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(GamePageTest, ModuleGameStartsAtOnceAndEndsAfterItsTasks) {
    // Marks task 2 as done in the player's own progress. The module must play it all the same.
    PlayerInfo::Instance().AddCompletedTaskData(Activities::X1PLUSX2Type, 2);
    auto& module = AssetStore::Create<TilebayTasksManager>();
    module.ShowMainScreen = false;
    // The ids are out of database order, so the played sequence shows that the module's list
    // decides it.
    module.Tasks = {{Activities::X1PLUSX2Type, {3, 1, 2}}};
    Enter(module);
    EXPECT_EQ(page->currentActivity, Activities::PlayMode);
    ASSERT_NE(page->currentTask, nullptr);

    std::vector<int> played;
    for (int i = 0; i < 3; ++i) {
        played.push_back(page->currentTask->Id());
        AnswerRight();
        Wait(1.1f);
    }
    EXPECT_EQ(played, (std::vector<int>{3, 1, 2}));  // the module's progress starts empty
    EXPECT_EQ(page->counter, 3);
    EXPECT_FALSE(page->isRunning);
    // After the last answer the page stays in place: the final task and its equation remain,
    // though the pause is over.
    EXPECT_EQ(page->currentTask->Id(), 2);  // no fourth task
    EXPECT_FALSE(output->lines.empty());
}

TEST_F(GamePageTest, SetTasksManagerKeepsOnlyGameManagers) {
    Enter(*standAlone);
    // Derives from the general base but not from GameTasksManagerBase, so the page must refuse it,
    // log one error and keep the manager it has.
    struct Other : TasksManagerBase {};
    Other other;
    LogCapture log;
    page->SetTasksManager(&other);
    EXPECT_EQ(page->TasksManager.Get(), standAlone);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "GamePage: the tasks manager must be a GameTasksManagerBase"),
              1);
    auto& module = AssetStore::Create<TilebayTasksManager>();
    page->SetTasksManager(&module);
    EXPECT_EQ(page->TasksManager.Get(), &module);
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

// PromoClosed is raised once on the main screen and once in a game, and only the second may choose
// a task.
TEST_F(GamePageTest, TheTimedGateClosingBringsTheNextTaskOnlyDuringAGame) {
    Enter(*standAlone);
    ChildLockPressEdition::PromoClosed.Invoke();
    EXPECT_EQ(page->currentTask, nullptr);  // the main screen starts nothing

    page->StartPlay();
    ASSERT_NE(page->currentTask, nullptr);
    EXPECT_EQ(page->currentTask->Id(), 0);
    // Task 0 is marked done by hand, without an answer. The next pick therefore gives 1, which
    // shows that the event really brought a new task.
    PlayerInfo::Instance().AddCompletedTaskData(Activities::X1PLUSX2Type, 0);
    ChildLockPressEdition::PromoClosed.Invoke();
    ASSERT_NE(page->currentTask, nullptr);
    EXPECT_EQ(page->currentTask->Id(), 1);
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

// The back key is handled in layers: settings menu, open dialog, running game, and only then the
// promotions. BackNavigationByEscape staying true after the first three shows that none of them
// reached the last layer.
TEST_F(GamePageTest, BackKeyAsksForAPromotionOnlyOnTheBareMainScreen) {
    Node& app = root->CreateChild("Application");
    app.SetActive(false);
    EntryPointBase& entry = app.AddComponent<EntryPointBase>();
    entry.ShowPromotion = true;
    EntryPointBase::Current = entry;
    Enter(*standAlone);
    // Needs the page that Enter has just built, so it cannot be set up earlier together with the
    // entry point.
    EntryPointBase::NavigationController = std::make_shared<NavigationController>(*page);

    engine.Step(1.0f / 60);  // the controls start (on the main screen)
    buttons->ToPrefsMenu();
    BackKey();  // leaves the settings menu
    EXPECT_FALSE(buttons->inMenu);
    EXPECT_TRUE(entry.BackNavigationByEscape);
    notification->someWindowOpen = true;
    BackKey();  // closes the dialog
    EXPECT_FALSE(notification->someWindowOpen);
    page->StartPlay();
    BackKey();  // leaves the game
    EXPECT_EQ(page->currentActivity, Activities::none);
    EXPECT_TRUE(entry.BackNavigationByEscape);
    EXPECT_FALSE(Application::QuitRequested());

    BackKey();  // the bare main screen: the promotions take the key (none is offered, so it goes back)
    EXPECT_FALSE(entry.BackNavigationByEscape);
    EXPECT_TRUE(Application::QuitRequested());
    // Current and NavigationController are static and refer to this test's nodes, so they are
    // emptied before the scene is destroyed and the next test starts.
    EntryPointBase::ResetSlots();
}

}  // namespace
}  // namespace ss
