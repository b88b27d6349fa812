#pragma once
// The game's one page and the conductor of a game: its main screen (Play, settings, rate us) or a game
// that repeats one cycle: choose the next task, draw its numbers, lay out its equation, speak it with
// word highlighting, take the typed answer. A correct answer is recorded and saved, lights a star and,
// after a pause, the next task follows; a wrong one is signalled and cleared after a second. What the
// game offers and when it ends comes from the tasks manager (stand-alone or module).
//
// Sections: navigation; play; keys and buttons; state.
//
// The scene must set (before the node is first activated): keyboard, controllButtons, soundController,
// outputController, answerLabelTweener, progressbar, checkBoxPanel, checkBoxItems, toonEffectController,
// blockCollider, tutorialController, movingPanel, Karaoke, TasksManager; delayBetweenTask has its default.

#include <any>
#include <cstdint>
#include <vector>

#include "game/AnswerRecorder.h"
#include "game/IModule.h"
#include "game/Keyboard.h"
#include "game/Number.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "shell/PageBase.h"
#include "tasks/Activities.h"
#include "tasks/CheckBoxesData.h"
#include "tasks/ReviewQueue.h"
#include "ui/Captions.h"

namespace ss {

class CheckBoxItem;
class ControllButtons;
class GameTasksManagerBase;
class Karaoke;
class Label;
class MovingPanel;
class OutputController;
class PlayerInfo;
class Progressbar;
class SoundController;
class SpriteWidget;
class Task;
class TasksManagerBase;
class ToonEffectController;
class TutorialController;
class TweenAnimator;

class GamePage : public PageBase, public IModule {
    SS_COMPONENT(GamePage)
    GamePage();

    /// Seconds of scaled time before a task's audio starts, and before a wrong answer is cleared.
    static constexpr float TASK_SOUND_DELAY = 1.0f;
    static constexpr float WAIT_BEFORE_CHANGE_COLOR = 1.0f;

    // --- navigation ---
    void OnNavigatedTo(std::any arg) override;
    void OnNavigatedToCompleted() override;
    /// Keeps the manager only when it is a GameTasksManagerBase. Not owning: managers are assets.
    void SetTasksManager(TasksManagerBase* manager) override;

    // --- play ---
    /// Bound (Play button): starts a game.
    void StartPlay();
    void NextTask();
    void ResetTask();
    void InitializeTask();
    /// Shows or hides the no-tasks message (logged once each time it appears).
    void ShowNoTasksMessage(bool show);
    void StartTask();
    /// Prints the stars for the player's completed tasks.
    void ShowProgress();

    // --- keys and buttons ---
    void OnButtonKeyboardClicked(ButtonKeys k);
    void OnControllButtonClicked(Activities k);
    /// Leaves the game (when the manager has a main screen) or, on the main screen, the application.
    void OnExitButton();
    /// Bound (repeat button): replays the task's audio.
    void RestartSound();
    /// Bound (repeat button): restarts the word highlighting.
    void OnRestartButton();
    /// Bound (settings menu): asks whether to reset the progress.
    void Reset();
    /// The hold-to-confirm window has closed: in a game, the next task.
    void NextTaskPromo();
    static void PlayButtonTween(TweenAnimator* tween, bool play);

    // --- references the scene builder sets (none is created by the page) ---
    Handle<Keyboard> keyboard;
    Handle<ControllButtons> controllButtons;
    Handle<SoundController> soundController;
    Handle<OutputController> outputController;
    Handle<TweenAnimator> answerLabelTweener;
    Handle<Progressbar> progressbar;
    Handle<Node> checkBoxPanel;
    std::vector<Handle<CheckBoxItem>> checkBoxItems;
    Handle<ToonEffectController> toonEffectController;
    /// Invisible touch blocker shown during the pause between tasks.
    Handle<SpriteWidget> blockCollider;
    Handle<TutorialController> tutorialController;
    Handle<MovingPanel> movingPanel;
    Handle<ss::Karaoke> Karaoke;
    /// Shown instead of a task when there is none to play; hidden again once there is one.
    Handle<Label> noTasksMessage;
    static constexpr const char* NoTasksText =
        Tr("There are no tasks to play: the task database is missing or damaged.");
    /// Seconds of scaled time after a correct answer.
    float delayBetweenTask = 1;
    /// Replaceable through SetTasksManager.
    Handle<GameTasksManagerBase> TasksManager;

    // --- state ---
    Number number;
    /// Points into the task database, which outlives the page.
    Task* currentTask = nullptr;
    Activities currentActivity = Activities::none;
    /// Taken when the page is entered; the progress singleton outlives the page.
    PlayerInfo* playerInfo = nullptr;
    int32_t counter = 0;
    /// True while the pause between tasks runs.
    bool isRunning = false;
    /// Missed tasks waiting to come back (used while the parents' "practise what was missed" is on).
    ReviewQueue review;

  protected:
    /// The device back key, taken by the first of: a playing tutorial (stopped), open game windows (closed
    /// on the main screen, waited for in a game), the counting panel in a game (slid out), the pause
    /// between tasks (ignored); then the tasks manager's GoBack.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine BetweenTascks(float time);
    void OnCorrectAnswer();
    void OnWrongAnswer();
    Task* ChooseTask();
    /// A missed task that is due again, when practising what was missed is on (stand-alone games only).
    Task* ChooseReview(GameTasksManagerBase& manager, const std::vector<CheckBoxesData>& boxes);
    /// Stores the checked answer in the history and tells the review queue.
    void RecordAnswer(bool correct);
    /// Notes the counting panel or a coloured box while a task waits for its answer.
    void WatchCounting();
    PlayerInfo& Player();
    static bool SomeWindowOpen();
    void EndPause();

    RoutineId pauseRoutine = 0;
    float blockerAlpha = 1;
    /// Set by a correct answer until the next task is shown, so that a second Enter (a physical key
    /// during the pause or the celebration) does not score the same task twice.
    bool taskSolved = false;
    AnswerRecorder recorder;
    /// The task on screen came from the review queue.
    bool taskFromReview = false;
};

}  // namespace ss
