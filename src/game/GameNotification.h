#pragma once
// The scene-wide registry of the game's dialogs. `someWindowOpen` tells the game page that a dialog, the
// tutorial or the celebration is up, so that the back key and the next task wait.

#include <functional>
#include <string>

#include "effects/ComponentSingletone.h"
#include "platform/core/Handle.h"

namespace ss {

class ChildLock;
class ChildLockPressEdition;
class ChoseProblemTypes;
class LevelSettings;
class MessageDialog;

class GameNotification : public ComponentSingletone<GameNotification> {
    SS_COMPONENT(GameNotification)
    GameNotification();

    // Set when the scene is built, before the node is first activated.
    Handle<MessageDialog> resetWindow;
    Handle<MessageDialog> replayWindow;
    Handle<LevelSettings> levelSettingsWindow;
    Handle<ChoseProblemTypes> choseProlemTypesWindow;
    Handle<ChildLockPressEdition> childLockWindow;
    /// The parents' question: the rate-us button opens it itself; it closes with the others.
    Handle<ChildLock> questionWindow;

    bool someWindowOpen = false;

    /// Each show operation does nothing (and leaves the flag alone) when its window is missing.
    void ShowResetWindow(const std::string& label, std::function<void()> onYes, std::function<void()> onNo);
    void ShowReplayWindow(const std::string& label, std::function<void()> onYes, std::function<void()> onNo);
    void ShowLevelSettingsWindow();
    void ShowChoseProblemTypesWindow();
    /// Opens the timed gate in front of the store's rating page.
    void ShowChildLock();
    /// Opens the timed gate so that every dialog closes once it has stayed open for its full time.
    void CloseWithLock();
    /// Closes those of the level, reset, replay, problem-form and question windows that are up, and clears
    /// the flag.
    void CloseAllWindows();

  protected:
    void Awake() override;
};

}  // namespace ss
