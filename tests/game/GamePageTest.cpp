/*
 * Plays whole games on a page whose parts are built in code, using keypad presses, the back key
 * and simulated time, then checks progress, stars, sounds, labels and the answer history. The
 * fixture registers a task database and builds the page's parts, and Enter wires them together and
 * runs the navigation steps. A test then usually calls StartPlay, types, and waits for the pause
 * after an answer to pass. The database, the templates, the clips and the player's progress live
 * in static holders shared by the whole process, so their resets are part of each test's setup and
 * teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquationFixture.h"
#include "effects/TweenAnimator.h"
#include "game/CheckBoxItem.h"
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
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "shell/EntryPointBase.h"
#include "tasks/AnswerHistory.h"
#include "tasks/DataBase.h"
#include "tasks/DataManager.h"
#include "tasks/OptionsProvider.h"
#include "wiring/NavigationController.h"

namespace ss {
namespace {

// Addition tasks with ids 0..count-1 (four by default): "#X1# plus #X2#"; the other forms' lists empty.
std::string Database(int count = 4) {
    std::string doc = "{\"x1plusx2Tasks\":[";
    // The comma goes in front of each entry except the first, so a count of 2 gives ids 0 and 1
    // with one comma between them, and a count of 0 leaves an empty array that is still valid
    // JSON.
    for (int i = 0; i < count; ++i)
        doc +=
            std::string(i ? "," : "") + "{\"id\":" + std::to_string(i) +
            ",\"activity\":\"X1PLUSX2Type\",\"type\":\"X1plusX2\",\"text\":\"#X1# plus #X2#\",\"icons\":[]}";
    return doc +
           "],\"x1minusx2Tasks\":[],\"x1plusquestionTasks\":[],\"questionplusx1Tasks\":[],"
           "\"x1minusquestionTasks\":[],\"questionminusx1Tasks\":[]}";
}

Handle<AudioClip> Clip(const std::string& name) {
    // 4000 samples at 8000 per second on one channel last half a second, less than the one-second
    // pause that follows an answer.
    AudioClip& clip = AssetStore::Create<AudioClip>(std::vector<std::int16_t>(4000, 500), 8000, 1);
    // The name is what Playing() returns, so it is how the tests tell the two sounds apart.
    clip.SetName(name);
    return clip;
}

// A game page with the keypad, controls, sound, equation, answer tween, ten stars and the pause blocker,
// entered as navigation does, on the stand-alone manager (or a module manager).
class GamePageTest : public EquationFixture {
  protected:
    GamePageTest() {
        Audio::Open(false);
        // The data manager is a singleton, so without this reset the tasks loaded by an earlier
        // test could be used instead of the document registered below.
        DataManager::ResetInstance();
        const std::string doc = Database();
        // The callback holds its own copy of the text because it can run long after this
        // constructor has returned and the local string is gone.
        Resources::RegisterTemplate("Data/DataBase",
                                    [doc](Node& n) { n.AddComponent<DataBase>().ReadDocument(doc); });
        sound->correctAnswer = Clip("correct");
        sound->incorrectAnswer = Clip("incorrect");
        keyboard = &Build<Keyboard>(*root, "Keyboard");
        buttons = &Build<ControllButtons>(*root, "Controls");
        Node& tweenNode = root->CreateChild("AnswerTween");
        // The tweener starts disabled, so finding it enabled later shows that a wrong answer set
        // it off.
        tweenNode.AddComponent<TweenScale>().SetEnabled(false);
        tween = &tweenNode.AddComponent<TweenAnimator>();
        stars = &Build<Progressbar>(*root, "Stars", [](Progressbar& p) {
            for (int i = 0; i < 10; ++i)
                p.uiSprites.emplace_back(
                    p.GetNode().CreateChild("star" + std::to_string(i)).AddComponent<SpriteWidget>());
        });
        Node& blockerNode = root->CreateChild("Blocker");
        blocker = &blockerNode.AddComponent<SpriteWidget>();
        // A starting alpha other than 0 lets the tests see both changes: to 0 while the pause
        // lasts and back to 0.5 when it ends.
        blocker->SetAlpha(0.5f);
        blockerNode.SetActive(false);
        standAlone = &AssetStore::Create<GameTasksManager>();
    }
    // These holders are static and outlive the fixture. Emptying them keeps this test's database,
    // templates and clips out of the next one.
    ~GamePageTest() override {
        DataManager::ResetInstance();
        Resources::Reset();
        Audio::Close();
        AssetStore::Clear();
    }

    /// Builds the page and enters it as navigation would.
    GamePage& Enter(GameTasksManagerBase& manager) {
        // The page is built without the counting panel and the tutorial, and says so.
        LogCapture parts;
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
        // The two navigation steps run in this order. With a module manager that shows no main
        // screen, the game is already in play when they return; otherwise the page stays on the
        // main screen until StartPlay.
        page->OnNavigatedTo({});
        page->OnNavigatedToCompleted();
        for (const char* part : {"movingPanel", "tutorialController"})
            EXPECT_EQ(parts.Count(LogLevelKind::Error,
                                  std::string("'GamePage (GamePage)' has invalid '") + part + "' value"),
                      1);
        return *page;
    }

    void Press(ButtonKeys k) { keyboard->OnButtonClicked(k); }
    // Turns each character into a key by its distance from '0', so 12 presses key 1 and then key
    // 2. This relies on the digit keys having the values 0 to 9, and the value must not be
    // negative, since '-' would become -3.
    void Type(int value) {
        for (char c : std::to_string(value)) Press(static_cast<ButtonKeys>(c - '0'));
    }
    // Needs a current task and an empty answer field: the digits are added to whatever is already
    // typed. The pause has only begun when this returns, so the same task is still current until
    // the test waits.
    void AnswerRight() {
        Type(page->currentTask->Answer());
        Press(ButtonKeys::Key_Enter);
    }
    // Press and release each get a frame of their own, so the next call is again seen as a new
    // press. One call moves the simulated time on by 1/30 s.
    void BackKey() {
        Input::QueueKey(Key::Escape, true);
        engine.Step(1.0f / 60);
        Input::QueueKey(Key::Escape, false);
        engine.Step(1.0f / 60);
    }
    // Reports the clip set on the audio source, which tells which sound was chosen last, not
    // whether it is still sounding. Without a source or a clip the result is empty.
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
    int FullStars() const {
        int n = 0;
        // The comparison adds 1 for a full star and 0 otherwise. Only the number of lit stars is
        // found, not their places in the row.
        for (const auto& s : stars->uiSprites) n += s->SpriteName() == stars->fullStarName;
        return n;
    }

    // These pointers own nothing: they point to components on nodes of the tree, and standAlone to
    // an asset in the asset store.
    Keyboard* keyboard = nullptr;
    ControllButtons* buttons = nullptr;
    TweenAnimator* tween = nullptr;
    Progressbar* stars = nullptr;
    SpriteWidget* blocker = nullptr;
    GameTasksManager* standAlone = nullptr;
    // Null until Enter has run; a test that destroys the page must set it back to null itself.
    GamePage* page = nullptr;
};

TEST_F(GamePageTest, EnteringChecksEveryReferenceWithItsLevel) {
    // The capture starts before the page is built, so messages from building and from entering
    // both count.
    LogCapture log;
    auto& bare = Build<GamePage>(*root, "Bare");
    bare.OnNavigatedTo({});
    const std::string prefix = "'Bare (GamePage)' has invalid '";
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
        {"TasksManager", LogLevelKind::Error},
    };
    // A count of exactly one also fails when a reference is reported twice or at another level.
    for (const auto& [field, level] : expected)
        EXPECT_EQ(log.Count(level, prefix + field + "' value"), 1) << field;

    // The scene dump shows the page's state by name.
    EXPECT_EQ(Reflection::ToText(Reflection::Get(bare, "currentActivity")), "none");
    // std::get throws if the value holds another type, so these lines check the type of the
    // reflected field as well as its value.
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
    EXPECT_EQ(first, 0);
    ASSERT_EQ(output->lines.size(), 1u);

    AnswerRight();
    EXPECT_EQ(page->counter, 1);
    ASSERT_EQ(PlayerInfo::Instance().CompletedTasksData().size(), 1u);
    EXPECT_EQ(PlayerInfo::Instance().CompletedTasksData()[0].Value(), first);
    // The saved text holds the activity by its name in quotes, not as a number.
    EXPECT_NE(store->GetString("CompletedTasksNameValue").find("\"X1PLUSX2Type\""), std::string::npos);
    EXPECT_EQ(FullStars(), 1);
    EXPECT_EQ(Playing(), "correct");

    // The pause: the blocker catches touches invisibly, the back key and a second Enter do nothing.
    EXPECT_TRUE(page->isRunning);
    EXPECT_TRUE(blocker->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(blocker->Alpha(), 0);
    LogCapture log;
    BackKey();
    // The log entry shows that the key did reach the page, which named its current activity and
    // stayed in the game. The count of one means that the release frame adds no second entry.
    EXPECT_EQ(log.Count(LogLevelKind::Info, "PlayMode"), 1);
    Press(ButtonKeys::Key_Enter);
    EXPECT_EQ(page->counter, 1);
    EXPECT_EQ(page->currentActivity, Activities::PlayMode);
    EXPECT_EQ(page->currentTask->Id(), first);

    // The back key's two frames have already used 1/30 s of the pause, so another full second
    // takes it past its end.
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
    // -1 stands for pressing Enter with nothing typed, and right + 1 is wrong whatever the task:
    // with an answer of 4 the child types 5.
    for (const int typed : {-1, right + 1}) {
        SCOPED_TRACE(typed);
        if (typed >= 0) Type(typed);
        Press(ButtonKeys::Key_Enter);
        EXPECT_EQ(page->counter, 0);
        EXPECT_EQ(Playing(), "incorrect");
        EXPECT_TRUE(tween->GetTweener()->Enabled());
        EXPECT_EQ(Shown(), typed >= 0 ? std::to_string(typed) : "");
        // The two waits bracket the one-second delay: at 0.9 s the wrong digits are still there,
        // at 1.1 s they are gone.
        Wait(0.9f);
        EXPECT_EQ(page->number.Text(), typed >= 0 ? std::to_string(typed) : "");
        Wait(0.2f);
        EXPECT_EQ(page->number.Text(), "");
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(page->isRunning);
        // Stopped here so that the enabled check in the next round cannot pass on the tween left
        // running by this one.
        tween->StopTween();
    }
    EXPECT_TRUE(PlayerInfo::Instance().CompletedTasksData().empty());
}

// Backspace takes back the last digit typed (nothing on an empty answer), and Enter checks what is left.
TEST_F(GamePageTest, BackspaceTakesBackTheLastDigitAndEnterChecksWhatIsLeft) {
    Enter(*standAlone);
    page->StartPlay();
    const int right = page->currentTask->Answer();
    // The checks below expect the answer to be a single digit, so that one Backspace leaves
    // exactly the right answer.
    ASSERT_LT(right, 10);
    Press(ButtonKeys::Key_Backspace);
    EXPECT_EQ(Shown(), "");
    Type(right);
    // Adds a digit that always differs from the answer and wraps at ten: an answer of 4 shows 45,
    // and an answer of 9 shows 90.
    Press(static_cast<ButtonKeys>((right + 1) % 10));
    EXPECT_EQ(Shown(), std::to_string(right) + std::to_string((right + 1) % 10));
    Press(ButtonKeys::Key_Backspace);
    EXPECT_EQ(Shown(), std::to_string(right));
    EXPECT_EQ(page->number.Text(), std::to_string(right));
    Press(ButtonKeys::Key_Enter);
    EXPECT_EQ(page->counter, 1);
    EXPECT_EQ(Playing(), "correct");
}

// A page that has gone no longer hears the keypad.
TEST_F(GamePageTest, ADestroyedPageNoLongerListensToTheKeypad) {
    Enter(*standAlone);
    page->StartPlay();
    engine.DestroyImmediate(page->GetNode());
    page = nullptr;
    EXPECT_FALSE(keyboard->ButtonClicked.HasListeners());
    // Pressing with the page gone must do nothing; a handler left behind would run on a destroyed
    // object.
    Press(ButtonKeys::Key_1);
}

// A page hidden during the pause after a right answer comes back without the pause's blocker, and the
// back key works on it again.
TEST_F(GamePageTest, HidingThePageDuringThePauseEndsThePause) {
    Enter(*standAlone);
    page->StartPlay();
    AnswerRight();
    ASSERT_TRUE(page->isRunning);
    // No frame passes between hiding and showing, so it is the hiding itself that ends the pause,
    // not its one-second timer running out.
    page->GetNode().SetActive(false);
    page->GetNode().SetActive(true);
    EXPECT_FALSE(page->isRunning);
    EXPECT_FALSE(blocker->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(blocker->Alpha(), 0.5f);
    BackKey();
    EXPECT_EQ(page->currentActivity, Activities::none);
}

TEST_F(GamePageTest, BackKeyOnTheMainScreenClosesDialogsFirst) {
    Enter(*standAlone);
    // The back key deals with one thing per press: the first press closes the open window and
    // leaves the application running, and only the second asks to quit.
    notification->someWindowOpen = true;
    BackKey();
    EXPECT_FALSE(notification->someWindowOpen);
    EXPECT_FALSE(Application::QuitRequested());
    BackKey();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(GamePageTest, ModuleGameStartsAtOnceAndEndsAfterItsTasks) {
    // Task 2 is marked as done in the player's own progress. It is still played below, which shows
    // that a module does not skip tasks solved outside it.
    PlayerInfo::Instance().AddCompletedTaskData(Activities::X1PLUSX2Type, 2);
    auto& module = AssetStore::Create<TilebayTasksManager>();
    module.ShowMainScreen = false;
    // The ids are deliberately out of numerical order, so the test can tell the listed order from
    // a sorted one.
    module.Tasks = {{Activities::X1PLUSX2Type, {3, 1, 2}}};
    Enter(module);
    EXPECT_EQ(page->currentActivity, Activities::PlayMode);
    ASSERT_NE(page->currentTask, nullptr);

    std::vector<int> played;
    for (int i = 0; i < 3; ++i) {
        played.push_back(page->currentTask->Id());
        AnswerRight();
        // 1.1 s goes just past the one-second pause, so the next task, if there is one, is current
        // when the loop reads its id.
        Wait(1.1f);
    }
    EXPECT_EQ(played, (std::vector<int>{3, 1, 2}));  // the module's progress starts empty
    EXPECT_EQ(page->counter, 3);
    EXPECT_FALSE(page->isRunning);
    EXPECT_EQ(page->currentTask->Id(), 2);  // no fourth task
    EXPECT_FALSE(output->lines.empty());
}

TEST_F(GamePageTest, AfterARestartTheStarsCountOnlyWhatWasSolvedSinceWhileTheSelectionGoesOn) {
    // The default four tasks would not do: 25 are solved beforehand and ten more here, so at least
    // 35 are needed.
    const std::string doc = Database(40);
    Resources::RegisterTemplate("Data/DataBase",
                                [doc](Node& n) { n.AddComponent<DataBase>().ReadDocument(doc); });
    // The new template counts only when the data is loaded again, so the data manager is reset
    // after the registration.
    DataManager::ResetInstance();
    // An earlier run solved 25 tasks and had been through the whole database once.
    {
        // The reference lives only in this block because ResetInstance below ends the instance it
        // refers to. Save must come before that reset, as the next instance reads its progress
        // from the store.
        PlayerInfo& before = PlayerInfo::Instance();
        for (int id = 0; id < 25; ++id) before.AddCompletedTaskData(Activities::X1PLUSX2Type, id);
        before.SetGameComplete(true);
        before.Save();
        EXPECT_EQ(before.CompletedSinceStart(), 25);
    }
    PlayerInfo::ResetInstance();  // the process starts again on the same store

    Enter(*standAlone);
    EXPECT_EQ(PlayerInfo::Instance().CompletedTasksData().size(), 25u);
    EXPECT_EQ(PlayerInfo::Instance().CompletedSinceStart(), 0);
    EXPECT_EQ(FullStars(), 0);
    page->StartPlay();
    EXPECT_EQ(FullStars(), 0);
    for (int solved = 1; solved <= 9; ++solved) {
        ASSERT_TRUE(page->currentTask);
        // The first answer here is for task 25, the first one not solved in the earlier run (24 +
        // 1), and the ninth is for task 33.
        EXPECT_EQ(page->currentTask->Id(), 24 + solved);  // on from where the child stopped
        AnswerRight();
        EXPECT_EQ(FullStars(), solved);
        Wait(1.1f);
    }
    EXPECT_EQ(PlayerInfo::Instance().CompletedTasksData().size(), 34u);
    // The row is full at the tenth answer since the start: the celebration mark, not the 35th task.
    AnswerRight();
    EXPECT_EQ(FullStars(), 10);
    EXPECT_EQ(PlayerInfo::Instance().CompletedSinceStart(), GameTasksManager::CELEBRATION_MARK);
}

TEST_F(GamePageTest, RepeatPutsTheWordsBackInTheColourTheyWerePrintedIn) {
    Enter(*standAlone);
    page->StartPlay();
    ASSERT_FALSE(output->labels.empty());
    Label& word = *output->labels.front();
    const Color printed = word.GetColor();
    // If the printed colour were black, putting it back could not be told apart from a plain reset
    // to black.
    ASSERT_NE(printed, Color::Black());
    word.SetColor(Color::Hex(0xC62828));  // coloured by the karaoke
    page->OnRestartButton();
    EXPECT_EQ(word.GetColor(), printed);
}

TEST_F(GamePageTest, SetTasksManagerKeepsOnlyGameManagers) {
    Enter(*standAlone);
    // A tasks manager of the general base type but not of the game's, so the call compiles and the
    // refusal has to happen at run time. The page then keeps the manager it had.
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

// Every checked answer reaches the history: the empty, the wrong and the right one, with the task, its
// numbers, the range, the time since it was shown, a replayed voice and a coloured counting box.
TEST_F(GamePageTest, EveryCheckedAnswerGoesToTheHistoryWithWhatTheChildDid) {
    // Put in place before the page is entered, so that every answer of this test goes to a
    // database of its own that starts empty.
    AnswerHistory::Use(AnswerHistory::InMemory());
    Enter(*standAlone);
    Node& boxNode = root->CreateChild("Box");
    SpriteWidget& face = boxNode.AddComponent<SpriteWidget>();
    face.SetSpriteName("grey");
    CheckBoxItem& box = boxNode.AddComponent<CheckBoxItem>();
    box._uiSprite = Handle<SpriteWidget>(face);
    // The box counts as used once its sprite differs from this default, so changing the face to
    // green below is enough to mark the counting.
    box.defaultSpriteName = "grey";
    page->checkBoxItems.emplace_back(box);
    page->StartPlay();
    // No time passes after the right answer, so this is still the page's current task when the
    // rows are compared with it.
    const Task& task = *page->currentTask;
    const int answer = task.Answer();

    Wait(2.0f);
    // The first two answers are checked with no time between them, so both are recorded at 2.0 s.
    // The third comes 1.5 s later, at 3.5 s: the clock runs from when the task was shown, not from
    // the previous answer.
    Press(ButtonKeys::Key_Enter);
    Type(answer + 1);
    Press(ButtonKeys::Key_Enter);
    page->RestartSound();
    face.SetSpriteName("green");
    // Also lets the one-second delay after the wrong answer run out, so its digits are cleared
    // before the right ones are typed.
    Wait(1.5f);
    Type(answer);
    Press(ButtonKeys::Key_Enter);
    // The settings menu's reset clears the progress, not the history.
    PlayerInfo::Instance().ResetData();

    const SqliteDatabase& db = AnswerHistory::Current().Database();
    // Ordering by id returns the rows in the order they were written. The column numbers read
    // below follow this select list, from 0 for form to 10 for counting_used, so a change to the
    // list must be made there too.
    auto rows = db.Prepare(
        "SELECT form, task_id, x1, x2, max_number, typed, answer, correct, seconds, voice_replayed, "
        "counting_used FROM answers ORDER BY id");
    struct Want {
        // Kept as text so that an empty answer stays different from a typed 0.
        std::string typed;
        int correct;
        double seconds;
        int voice, counting;
    };
    // The replayed voice and the coloured box show only in the third row because both came after
    // the second answer; rows already written are not changed.
    const std::vector<Want> want = {{"", 0, 2.0, 0, 0},
                                    {std::to_string(answer + 1), 0, 2.0, 0, 0},
                                    {std::to_string(answer), 1, 3.5, 1, 1}};
    for (const Want& w : want) {
        SCOPED_TRACE(w.typed);
        ASSERT_EQ(sqlite3_step(rows.get()), SQLITE_ROW);
        EXPECT_EQ(SqliteDatabase::Text(rows.get(), 0), "X1PLUSX2Type");
        EXPECT_EQ(sqlite3_column_int(rows.get(), 1), task.Id());
        EXPECT_EQ(sqlite3_column_int(rows.get(), 2), task.Numbers().x1);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 3), task.Numbers().x2);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 4), 10);
        EXPECT_EQ(SqliteDatabase::Text(rows.get(), 5), w.typed);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 6), answer);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 7), w.correct);
        // The tolerance of 0.05 s is three frames at 60 frames per second.
        EXPECT_NEAR(sqlite3_column_double(rows.get(), 8), w.seconds, 0.05);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 9), w.voice);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 10), w.counting);
    }
    // Exactly three rows: the reset of the progress neither removed one nor added one.
    EXPECT_EQ(sqlite3_step(rows.get()), SQLITE_DONE);
    EXPECT_TRUE(PlayerInfo::Instance().CompletedTasksData().empty());
    // The current history is static, so the in-memory one is let go here and does not collect the
    // answers of later tests.
    AnswerHistory::Use(nullptr);
}

// Practising what was missed: a missed task comes back after three others and leaves after two right
// answers in a row; switched off (the default), the tasks follow the normal order exactly.
class GamePageReviewTest : public GamePageTest {
  protected:
    /// Eight tasks; the first is missed once, then every task is answered right. The ids shown, in order.
    std::vector<int> Play(bool practise) {
        const std::string doc = Database(8);
        Resources::RegisterTemplate("Data/DataBase",
                                    [doc](Node& n) { n.AddComponent<DataBase>().ReadDocument(doc); });
        if (practise) OptionsProvider::Instance().SetPractiseMissed(true);
        Enter(*standAlone);
        page->StartPlay();
        std::vector<int> shown;
        for (int step = 0; step < 8; ++step) {
            shown.push_back(page->currentTask->Id());
            // The miss is an empty answer, followed in the same step by the right one. The first
            // task is therefore both missed and solved once before the next task is shown.
            if (step == 0) Press(ButtonKeys::Key_Enter);
            AnswerRight();
            Wait(1.1f);
        }
        return shown;
    }
};

TEST_F(GamePageReviewTest, OffByDefaultTheNormalOrderStays) {
    EXPECT_FALSE(OptionsProvider::Instance().PractiseMissed());
    EXPECT_EQ(Play(false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(GamePageReviewTest, OnAMissedTaskReturnsAfterThreeOthersAndAddsNoStar) {
    // Task 0 is missed and then solved in the first step, returns after 1, 2 and 3, and is solved
    // again there. That is its second right answer in a row, so it leaves the review.
    EXPECT_EQ(Play(true), (std::vector<int>{0, 1, 2, 3, 0, 4, 5, 6}));
    // Eight right answers were given but only seven different tasks solved, 0 to 6, and the repeat
    // of task 0 lights no star.
    EXPECT_EQ(FullStars(), 7);
    EXPECT_TRUE(page->review.Empty());
}

}  // namespace ss

namespace ss {
namespace {

TEST_F(GamePageTest, TheTimedGateClosingBringsTheNextTaskOnlyDuringAGame) {
    Enter(*standAlone);
    ChildLockPressEdition::PromoClosed.Invoke();
    EXPECT_EQ(page->currentTask, nullptr);  // the main screen starts nothing

    page->StartPlay();
    ASSERT_NE(page->currentTask, nullptr);
    EXPECT_EQ(page->currentTask->Id(), 0);
    // Task 0 is marked as solved without being answered, so the page is still showing it when the
    // gate closes. The selection takes the first task not yet completed, which is now task 1.
    PlayerInfo::Instance().AddCompletedTaskData(Activities::X1PLUSX2Type, 0);
    ChildLockPressEdition::PromoClosed.Invoke();
    ASSERT_NE(page->currentTask, nullptr);
    EXPECT_EQ(page->currentTask->Id(), 1);
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

TEST_F(GamePageTest, BackKeyAsksForAPromotionOnlyOnTheBareMainScreen) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    Node& app = root->CreateChild("Application");
    app.SetActive(false);
    EntryPointBase& entry = app.AddComponent<EntryPointBase>();
    entry.ShowPromotion = true;
    // Current and NavigationController are static slots that outlive the test, so ResetSlots
    // empties them at the end.
    EntryPointBase::Current = entry;
    Enter(*standAlone);
    EntryPointBase::NavigationController = std::make_shared<NavigationController>(*page);

    engine.Step(1.0f / 60);  // the controls start (on the main screen)
    buttons->ToPrefsMenu();
    BackKey();  // leaves the settings menu
    EXPECT_FALSE(buttons->inMenu);
    // This flag shows who took the key: it stays true while the menu, a dialog or the game uses
    // it, and turns false only when the press reaches the promotions.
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
    EntryPointBase::ResetSlots();
    EXPECT_EQ(
        loggedErrors.Count(LogLevelKind::Error, "'GamePage (GamePage)' has invalid 'movingPanel' value"), 2);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "'GamePage (GamePage)' has invalid 'tutorialController' value"),
              2);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "PromotionsHelper: the build '' is in no store of the catalog"),
              1);
}

}  // namespace
}  // namespace ss
