#pragma once
// What the game page asks of its tasks manager: the forms to offer, the optional task subset, how many
// tasks a game has, when the celebration is due, and what "back" means. The stand-alone game and the
// module case each have their own manager.

#include <cstdint>
#include <vector>

#include "game/TasksManagerBase.h"
#include "tasks/ActivityIdPair.h"
#include "tasks/CheckBoxesData.h"
#include "tasks/GameTask.h"

namespace ss {

class GameTasksManagerBase : public TasksManagerBase {
  public:
    using GameTask = ss::GameTask;

    /// Whether the game page shows its main screen first (true) or starts a game as soon as navigation
    /// completes (false). Set when the asset is made.
    bool ShowMainScreen = true;

    /// The form records to choose tasks from, in choice order.
    virtual std::vector<CheckBoxesData> GetBoxesData() = 0;
    virtual std::vector<ActivityIdPair> GetCompletedTasksData() = 0;
    virtual bool GetGameComplete() = 0;
    /// The task subset, or nullptr for every task of the enabled forms. Valid until the manager changes.
    virtual const std::vector<GameTask>* GetTasks() = 0;
    /// Called by the game page each time it is entered.
    virtual void Init() = 0;
    /// Correct answers after which a game is over; -1 for no limit.
    virtual int32_t GetTasksCount() = 0;
    /// The number of completed tasks at which the celebration plays.
    virtual int32_t GetLastIndexInProgress() = 0;
    /// The back key and the exit button.
    virtual void GoBack() = 0;
};

}  // namespace ss
