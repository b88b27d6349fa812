/*
 * Runs the game as a loop around one current task: choose it, print and speak it, check the typed
 * number, pause, then choose again. StartPlay enters the loop, and a correct answer normally
 * starts the BetweenTascks routine, which calls NextTask. currentTask, taskSolved and
 * currentActivity are the shared state that decides whether Enter, the back key and that routine
 * may act. The tasks manager sets the limits, while components reached through handles that may be
 * empty do the showing.
 */
#include "game/GamePage.h"

#include <string>

#include "effects/ComponentExtensions.h"
#include "effects/TweenAnimator.h"
#include "game/CheckBoxItem.h"
#include "game/ChildLockPressEdition.h"
#include "game/ControllButtons.h"
#include "game/GameNotification.h"
#include "game/GameReflection.h"
#include "game/GameTasksManagerBase.h"
#include "game/Karaoke.h"
#include "game/Localized.h"
#include "game/MovingPanel.h"
#include "game/OutputController.h"
#include "game/Progressbar.h"
#include "game/SoundController.h"
#include "game/ToonEffectController.h"
#include "game/TutorialController.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Tweener.h"
#include "tasks/AdaptiveRange.h"
#include "tasks/AnswerHistory.h"
#include "tasks/DataManager.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"
#include "tasks/Task.h"

namespace ss {

namespace {

constexpr const char* kResetQuestion = Tr("Reset achievements?");
constexpr const char* kKaraokeSuffix = "/Audio1";

bool Check(const Component& c, std::string_view name, bool present, LogLevel level) {
    return ComponentExtensions::Check(c, name, present, level);
}

}  // namespace

GamePage::GamePage() = default;

// Publishes references, values and commands under fixed strings, so renaming a C++ member does not
// change the published name. Fields with nullptr in the setter's place are for reading; those
// taken from the task give an empty name or the answer -1 when there is no task.
void GamePage::RegisterType() {
    namespace gr = game_reflection;
    auto type = Reflection::Register<GamePage>("GamePage").Base("PageBase");
    gr::ComponentRef(type, "keyboard", &GamePage::keyboard);
    gr::ComponentRef(type, "controllButtons", &GamePage::controllButtons);
    gr::ComponentRef(type, "soundController", &GamePage::soundController);
    gr::ComponentRef(type, "outputController", &GamePage::outputController);
    gr::ComponentRef(type, "answerLabelTweener", &GamePage::answerLabelTweener);
    gr::ComponentRef(type, "progressbar", &GamePage::progressbar);
    gr::NodeRef(type, "checkBoxPanel", &GamePage::checkBoxPanel);
    gr::ComponentList(type, "checkBoxItems", &GamePage::checkBoxItems);
    gr::ComponentRef(type, "toonEffectController", &GamePage::toonEffectController);
    gr::ComponentRef(type, "blockCollider", &GamePage::blockCollider);
    gr::ComponentRef(type, "tutorialController", &GamePage::tutorialController);
    gr::ComponentRef(type, "movingPanel", &GamePage::movingPanel);
    gr::ComponentRef(type, "Karaoke", &GamePage::Karaoke);
    type.Member<float>("delayBetweenTask", &GamePage::delayBetweenTask)
        .Field<std::string>(
            "TasksManager",
            [](const GamePage& p) { return p.TasksManager ? p.TasksManager->Name() : std::string(); },
            nullptr)
        .Field<std::string>(
            "currentActivity", [](const GamePage& p) { return std::string(ActivityName(p.currentActivity)); },
            [](GamePage& p, const std::string& v) {
                if (auto a = ActivityFromName(v)) p.currentActivity = *a;
            })
        .Member<int>("counter", &GamePage::counter)
        .Field<bool>(
            "isRunning", [](const GamePage& p) { return p.isRunning; }, nullptr)
        .Field<std::string>(
            "currentTask",
            [](const GamePage& p) { return p.currentTask ? p.currentTask->GetTaskName() : ""; }, nullptr)
        .Field<int>(
            "answer", [](const GamePage& p) { return p.currentTask ? p.currentTask->Answer() : -1; }, nullptr)
        .Field<std::string>(
            "number", [](const GamePage& p) { return p.number.Text(); }, nullptr)
        .Method("StartPlay", [](GamePage& p) { p.StartPlay(); })
        .Method("OnExitButton", [](GamePage& p) { p.OnExitButton(); })
        .Method("RestartSound", [](GamePage& p) { p.RestartSound(); })
        .Method("OnRestartButton", [](GamePage& p) { p.OnRestartButton(); })
        .Method("Reset", [](GamePage& p) { p.Reset(); })
        .Method("NextTask", [](GamePage& p) { p.NextTask(); })
        .Method("ShowProgress", [](GamePage& p) { p.ShowProgress(); });
}

// --- navigation ---

void GamePage::OnNavigatedTo(std::any arg) {
    PageBase::OnNavigatedTo(std::move(arg));
    // The manager learns its page first, and its Init comes last in this method, once the handlers
    // are attached and playerInfo is set.
    if (GameTasksManagerBase* manager = TasksManager.Get()) manager->SetPageBase(this);
    DataManager::Instance().Load();

    // Subscriptions are made once however often the page is entered.
    if (Check(*this, "keyboard", static_cast<bool>(keyboard), LogLevel::Error)) {
        keyboard->ButtonClicked.Remove(this, &GamePage::OnButtonKeyboardClicked);
        keyboard->ButtonClicked.Add(this, &GamePage::OnButtonKeyboardClicked);
    }
    if (Check(*this, "controllButtons", static_cast<bool>(controllButtons), LogLevel::Error)) {
        controllButtons->ButtonClicked.Remove(this, &GamePage::OnControllButtonClicked);
        controllButtons->ButtonClicked.Add(this, &GamePage::OnControllButtonClicked);
    }
    Check(*this, "soundController", static_cast<bool>(soundController), LogLevel::Error);
    Check(*this, "outputController", static_cast<bool>(outputController), LogLevel::Error);
    Check(*this, "answerLabelTweener", static_cast<bool>(answerLabelTweener), LogLevel::Warning);
    Check(*this, "progressbar", static_cast<bool>(progressbar), LogLevel::Error);
    Check(*this, "checkBoxPanel", static_cast<bool>(checkBoxPanel), LogLevel::Exception);
    Check(*this, "blockCollider", static_cast<bool>(blockCollider), LogLevel::Error);
    Check(*this, "tutorialController", static_cast<bool>(tutorialController), LogLevel::Error);
    Check(*this, "movingPanel", static_cast<bool>(movingPanel), LogLevel::Error);
    Check(*this, "TasksManager", static_cast<bool>(TasksManager), LogLevel::Error);

    playerInfo = &PlayerInfo::Instance();
    // The stars count what was solved since the game started; the completed list that goes on from an
    // earlier run only steers the selection.
    if (Progressbar* bar = progressbar.Get()) bar->PrintProgress(playerInfo->CompletedSinceStart());

    // PromoClosed belongs to the class rather than to one window, so this subscription does not
    // end with a dialog and OnDestroy has to take it back.
    ChildLockPressEdition::PromoClosed.Remove(this, &GamePage::NextTaskPromo);
    ChildLockPressEdition::PromoClosed.Add(this, &GamePage::NextTaskPromo);

    if (GameTasksManagerBase* manager = TasksManager.Get()) manager->Init();
}

void GamePage::OnNavigatedToCompleted() {
    PageBase::OnNavigatedToCompleted();
    const GameTasksManagerBase* manager = TasksManager.Get();
    // Without a main screen there is no Play button to wait for, so the game starts as soon as the
    // navigation is complete.
    if (manager && !manager->ShowMainScreen) StartPlay();
}

void GamePage::SetTasksManager(TasksManagerBase* manager) {
    auto* gameManager = dynamic_cast<GameTasksManagerBase*>(manager);
    if (!gameManager) {
        Log::Error("GamePage: the tasks manager must be a GameTasksManagerBase");
        return;
    }
    TasksManager = Handle<GameTasksManagerBase>(gameManager);
}

// --- play ---

PlayerInfo& GamePage::Player() {
    return playerInfo ? *playerInfo : PlayerInfo::Instance();
}

bool GamePage::SomeWindowOpen() {
    return GameNotification::HasInstance() && GameNotification::Instance().someWindowOpen;
}

// Tries a due missed task first and falls back to the ordinary selection. The flag is cleared
// before the review is tried, so it describes the task returned here; OnCorrectAnswer reads it to
// decide on the star. Null means there is no manager or the selection found nothing.
Task* GamePage::ChooseTask() {
    GameTasksManagerBase* manager = TasksManager.Get();
    if (!manager) return nullptr;
    const std::vector<CheckBoxesData> boxes = manager->GetBoxesData();
    taskFromReview = false;
    if (Task* again = ChooseReview(*manager, boxes)) {
        taskFromReview = true;
        return again;
    }
    return DataManager::Instance().GetTaskFor(boxes, Player().CompletedTasksData(), manager->GetTasks());
}

Task* GamePage::ChooseReview(GameTasksManagerBase& manager, const std::vector<CheckBoxesData>& boxes) {
    if (manager.GetTasks() || review.Empty() || !OptionsProvider::Instance().PractiseMissed()) return nullptr;
    // A key qualifies through the first box with the same form: that box must be on and the
    // database must hold the task. A form without a box is refused, so switching a form off also
    // holds back its missed tasks.
    auto enabled = [&](const ReviewQueue::Key& key) {
        for (const CheckBoxesData& box : boxes)
            if (box.Key() == key.form) return box.Value() && DataManager::Instance().Holds(key.form, key.id);
        return false;
    };
    const auto due = review.Next(enabled);
    return due ? DataManager::Instance().Find(due->form, due->id) : nullptr;
}

// Needs a current task and the number as typed, so it runs before either is cleared. The answer is
// recorded first because AdaptiveRange then works from the history.
void GamePage::RecordAnswer(bool correct) {
    recorder.Record(*currentTask, number, correct);
    // The next task is made with the range this may have moved.
    AdaptiveRange::AfterAnswer(AnswerHistory::Current(), AnswerHistory::NowMilliseconds());
    review.OnAnswer({currentTask->Activity(), currentTask->Id()}, correct);
}

// Polled from Update, as neither the panel nor the boxes report their use to the page. It stops
// looking once the task is solved or a window is up, so what happens then is not counted towards
// the answer.
void GamePage::WatchCounting() {
    if (currentActivity != Activities::PlayMode || !currentTask || taskSolved || SomeWindowOpen()) return;
    if (const MovingPanel* panel = movingPanel.Get()) {
        // One unit of slack keeps a panel resting at its start from counting as used. With fromY
        // at 100, a y of 99 is still at rest and 98.5 counts.
        if (panel->GetNode().GetTransform().LocalPosition().y < panel->fromY - 1) recorder.CountingUsed();
    }
    for (const Handle<CheckBoxItem>& item : checkBoxItems) {
        const CheckBoxItem* box = item.Get();
        const SpriteWidget* face = box ? box->_uiSprite.Get() : nullptr;
        if (face && face->SpriteName() != box->defaultSpriteName) recorder.CountingUsed();
    }
}

void GamePage::StartPlay() {
    if (ControllButtons* buttons = controllButtons.Get()) buttons->PlayMode(false);
    if (Task* task = ChooseTask()) currentTask = task;
    // Set before StartTask, because InitializeTask shows the no-tasks message only in PlayMode.
    currentActivity = Activities::PlayMode;
    ShowProgress();
    StartTask();
}

void GamePage::StartTask() {
    Player().SetTutorialComplete(true);
    InitializeTask();
}

// Puts the current task on screen, or just an empty answer when there is none. Clearing taskSolved
// here is what lets Enter score again. Init has to come before Print, Audio and the check of the
// answer, since it prepares the task they read.
void GamePage::InitializeTask() {
    taskSolved = false;
    number.Reset();
    if (OutputController* output = outputController.Get()) output->PrintAnswer(number);
    ShowNoTasksMessage(!currentTask && currentActivity == Activities::PlayMode);
    if (!currentTask) return;
    currentTask->Init();
    recorder.Shown();
    OutputController* output = outputController.Get();
    SoundController* sound = soundController.Get();
    if (!output || !sound) return;
    // The option is a percentage: 120 gives a scale of 1.2. It is converted before the division so
    // that the fraction survives.
    output->SetTextScale(static_cast<float>(OptionsProvider::Instance().TextSize()) / 100.0f);
    output->Print(*currentTask);
    sound->Play(TASK_SOUND_DELAY, currentTask->Audio());
    number.Reset();
    if (ss::Karaoke* karaoke = Karaoke.Get())
        karaoke->Run(output->GetLables(), currentTask->GetTaskName() + kKaraokeSuffix);
}

void GamePage::ShowNoTasksMessage(bool show) {
    Label* message = noTasksMessage.Get();
    // Leaving when the label is already in the wanted state is what limits the log to one entry
    // per appearance.
    if (!message || message->GetNode().ActiveSelf() == show) return;
    message->GetNode().SetActive(show);
    if (show) Log::Error(std::string("GamePage: ") + NoTasksText);
}

void GamePage::NextTask() {
    ResetTask();
    currentTask = ChooseTask();
    InitializeTask();
}

void GamePage::ResetTask() {
    if (SoundController* sound = soundController.Get()) sound->StopTask();
    if (OutputController* output = outputController.Get()) output->Clear();
    for (const Handle<CheckBoxItem>& item : checkBoxItems)
        if (CheckBoxItem* box = item.Get()) box->Clear();
}

void GamePage::ShowProgress() {
    if (Progressbar* bar = progressbar.Get()) bar->PrintProgress(Player().CompletedSinceStart());
}

// Holds the page between a correct answer and the next task. Both ways out reset isRunning and
// pauseRoutine; a stop from outside skips those lines, so EndPause repeats the clean-up.
Routine GamePage::BetweenTascks(float time) {
    isRunning = true;
    if (SpriteWidget* blocker = blockCollider.Get()) {
        // The alpha is read before it is zeroed, to be restored later. A second pause begun during
        // the first would read 0 here and lose the real value, which is why OnCorrectAnswer calls
        // EndPause before starting one.
        blockerAlpha = blocker->Alpha();
        blocker->GetNode().SetActive(true);
        blocker->SetAlpha(0);
    }
    co_await WaitForSeconds{time};
    if (SpriteWidget* blocker = blockCollider.Get()) {
        blocker->SetAlpha(blockerAlpha);
        blocker->GetNode().SetActive(false);
    }
    const GameTasksManagerBase* manager = TasksManager.Get();
    // -1 means no limit, as when there is no manager. With a limit of 10, the tenth correct answer
    // has already raised counter to 10, so the routine ends without a next task; at 9 it goes on.
    const int32_t tasksInGame = manager ? TasksManager->GetTasksCount() : -1;
    if (tasksInGame != -1 && counter >= tasksInGame) {
        isRunning = false;
        pauseRoutine = 0;
        co_return;
    }
    while (SomeWindowOpen()) co_await NextFrame{};
    // Tested after the waits because OnExitButton can null the task while the routine is
    // suspended.
    if (currentTask) NextTask();
    isRunning = false;
    pauseRoutine = 0;
}

// Cuts a pause short; calling it with no pause running changes nothing on screen. A pauseRoutine
// of 0 stands for no routine. The blocker is restored only while isRunning is set, since
// blockerAlpha is saved when a pause begins.
void GamePage::EndPause() {
    if (pauseRoutine != 0) StopRoutine(pauseRoutine);
    pauseRoutine = 0;
    if (!isRunning) return;
    isRunning = false;
    if (SpriteWidget* blocker = blockCollider.Get()) {
        blocker->SetAlpha(blockerAlpha);
        blocker->GetNode().SetActive(false);
    }
}

// --- keys and buttons ---

void GamePage::OnButtonKeyboardClicked(ButtonKeys k) {
    OutputController* output = outputController.Get();
    if (k == ButtonKeys::Key_Enter && currentTask) {
        if (taskSolved) return;
        const bool correct = number.NaturalValue() == currentTask->Answer();
        RecordAnswer(correct);
        if (correct)
            OnCorrectAnswer();
        else
            OnWrongAnswer();
        return;
    }
    if (k == ButtonKeys::Key_Backspace) {
        number.DeleteLast();
    } else if (k != ButtonKeys::Key_Enter) {
        // Digit keys carry their own value, so the key with value 7 adds a 7. Anything outside 0
        // to 9 is ignored without a redraw.
        const int digit = static_cast<int>(k);
        if (digit < 0 || digit > 9) return;
        number.AddNumber(digit);
    }
    if (output) output->PrintAnswer(number);
}

// Scores the task, then goes one of two ways: the celebration, which ends in the manager's
// OnGameFinish, or the pause that leads to the next task. Progress is saved before either begins,
// so it does not depend on a routine finishing.
void GamePage::OnCorrectAnswer() {
    taskSolved = true;
    ++counter;
    PlayerInfo& player = Player();
    // Comparing sizes tells whether the list grew. A review task that leaves it at 12 gives no new
    // star; a task from the ordinary selection counts as new even if the size stays 12.
    const size_t before = player.CompletedTasksData().size();
    player.AddCompletedTaskData(currentTask->Activity(), currentTask->Id());
    // A missed task practised again adds no star, so it cannot reach the celebration mark a second time.
    const bool newStar = player.CompletedTasksData().size() > before || !taskFromReview;
    player.Save();
    ShowProgress();
    if (SoundController* sound = soundController.Get()) sound->PlayAudioClip(sound->correctAnswer);

    GameTasksManagerBase* manager = TasksManager.Get();
    const auto completed = static_cast<int64_t>(player.CompletedSinceStart());
    ToonEffectController* toon = toonEffectController.Get();
    // The mark is tested for equality, so going past it does not celebrate again: with a mark of
    // 20, a count of 20 qualifies and 21 does not.
    if (manager && newStar && completed == manager->GetLastIndexInProgress() && player.GameComplete() &&
        toon) {
        player.Save();
        toon->SetActiveList();
        // No pause is started on this path, so taskSolved stays true and Enter is ignored until
        // another task is shown. The callback looks the manager up again because the handle may
        // have changed during the wait.
        ComponentExtensions::WaitAndDo(*this, toon->TimeToShow, [this] {
            if (GameTasksManagerBase* m = TasksManager.Get()) m->OnGameFinish();
        });
        return;
    }
    EndPause();
    pauseRoutine = StartRoutine(BetweenTascks(delayBetweenTask));
}

void GamePage::OnWrongAnswer() {
    SoundController* sound = soundController.Get();
    if (!sound) {
        if (OutputController* output = outputController.Get()) output->PrintAnswer(number);
        return;
    }
    sound->PlayAudioClip(sound->incorrectAnswer);
    // Every wrong answer flashes from the start: a flash that has played (or is playing) is put back to
    // its beginning first.
    PlayButtonTween(answerLabelTweener.Get(), false);
    PlayButtonTween(answerLabelTweener.Get(), true);
    ComponentExtensions::WaitAndDo(*this, WAIT_BEFORE_CHANGE_COLOR, [this] {
        number.Reset();
        if (OutputController* output = outputController.Get()) output->PrintAnswer(number);
    });
}

void GamePage::PlayButtonTween(TweenAnimator* tween, bool play) {
    if (!tween) return;
    if (play)
        tween->StartTween();
    else
        tween->StopTween();
}

void GamePage::OnControllButtonClicked(Activities k) {
    if (k != Activities::none) return;
    if (GameTasksManagerBase* manager = TasksManager.Get()) manager->GoBack();
}

void GamePage::OnExitButton() {
    if (currentActivity == Activities::none) {
        if (ControllButtons* buttons = controllButtons.Get()) buttons->CloseApplication();
        return;
    }
    const GameTasksManagerBase* manager = TasksManager.Get();
    if (!manager || !manager->ShowMainScreen) return;
    counter = 0;
    if (MovingPanel* panel = movingPanel.Get()) panel->MoveDefault();
    PlayButtonTween(answerLabelTweener.Get(), false);
    // Nulling the task here lets a pause that is still running end without choosing a next one.
    currentTask = nullptr;
    ResetTask();
    ShowNoTasksMessage(false);
    if (ControllButtons* buttons = controllButtons.Get()) buttons->PlayMode(true);
    currentActivity = Activities::none;
    if (SoundController* sound = soundController.Get()) sound->Reset();
}

// WatchCounting runs each frame, ahead of the key test. After that, the order of the returns is
// the order of priority: the first taker uses up the key, and GoBack is reached only when none
// has.
void GamePage::Update() {
    WatchCounting();
    if (!Input::GetKeyDown(Key::Escape)) return;
    Log::Info(ActivityName(currentActivity));
    if (PopUpsTakeBackKey()) return;
    // Whatever is open over the page takes the key before the page does.
    if (TutorialController* tutorial = tutorialController.Get(); tutorial && tutorial->IsPlaying()) {
        tutorial->StopTutorial();
        return;
    }
    if (SomeWindowOpen()) {
        if (currentActivity == Activities::none) GameNotification::Instance().CloseAllWindows();
        return;
    }
    if (MovingPanel* panel = movingPanel.Get(); panel && panel->IsShown()) {
        panel->MoveDefault();
        return;
    }
    if (isRunning) return;
    // Only where the key would leave the application: the bare main screen.
    const ControllButtons* buttons = controllButtons.Get();
    const bool inMenu = buttons && buttons->inMenu;
    if (currentActivity == Activities::none && !inMenu && OfferPromotionOnBackKey()) return;
    if (GameTasksManagerBase* manager = TasksManager.Get()) manager->GoBack();
}

void GamePage::OnRestartButton() {
    if (!currentTask) return;
    OutputController* output = outputController.Get();
    if (!output) return;
    // The words go back to the colour they were printed in, not to black.
    output->RestoreLabelColours();
    if (ss::Karaoke* karaoke = Karaoke.Get())
        karaoke->Run(output->GetLables(), currentTask->GetTaskName() + kKaraokeSuffix);
}

void GamePage::RestartSound() {
    if (currentTask) recorder.VoiceReplayed();
    if (SoundController* sound = soundController.Get()) sound->RestartSound();
}

void GamePage::Reset() {
    // The yes action goes through the PlayerInfo singleton and captures nothing of the page, so it
    // does not depend on the page when the dialog answers.
    GameNotification::Instance().ShowResetWindow(
        Localized::Text(kResetQuestion), [] { PlayerInfo::Instance().ResetData(); }, nullptr);
}

void GamePage::NextTaskPromo() {
    if (currentActivity == Activities::PlayMode) NextTask();
}

void GamePage::OnDisable() {
    // Routines stop with the node; a pause cut short must not keep the back key blocked.
    EndPause();
}

// Undoes the subscriptions made in OnNavigatedTo, which were given a plain pointer to this page.
// The keyboard and the buttons may already be gone, hence the tests; PromoClosed is static and
// needs none.
void GamePage::OnDestroy() {
    if (Keyboard* k = keyboard.Get()) k->ButtonClicked.Remove(this, &GamePage::OnButtonKeyboardClicked);
    if (ControllButtons* c = controllButtons.Get())
        c->ButtonClicked.Remove(this, &GamePage::OnControllButtonClicked);
    ChildLockPressEdition::PromoClosed.Remove(this, &GamePage::NextTaskPromo);
}

}  // namespace ss
