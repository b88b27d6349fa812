#pragma once
// The stand-alone game's tasks manager: the player's own forms and progress, no limit on the tasks of a
// game, the celebration at 10 completed tasks, and "back" leaves the game (or the application).

#include "game/GameTasksManagerBase.h"

namespace ss {

class GameTasksManager : public GameTasksManagerBase {
  public:
    static constexpr int32_t CELEBRATION_MARK = 10;

    std::vector<CheckBoxesData> GetBoxesData() override;
    std::vector<ActivityIdPair> GetCompletedTasksData() override;
    bool GetGameComplete() override;
    const std::vector<GameTask>* GetTasks() override { return nullptr; }
    void Init() override {}
    int32_t GetTasksCount() override { return -1; }
    int32_t GetLastIndexInProgress() override { return CELEBRATION_MARK; }
    /// The game page's exit: back to its main screen, or out of the application from there.
    void GoBack() override;
    void OnGameFinish() override { GoBack(); }
};

}  // namespace ss
