#pragma once
// The tasks manager of the game run as a module of a host application: a fixed subset of tasks set by
// the host, a game that ends after them, a fresh progress at each start, and "back" navigates back.

#include "game/GameTasksManagerBase.h"

namespace ss {

class TilebayTasksManager : public GameTasksManagerBase {
  public:
    static constexpr int32_t MAX_CELEBRATION_MARK = 10;

    /// Set in the asset or by the host: the forms and their positions, in the order they are played.
    std::vector<GameTask> Tasks;

    /// One enabled record per entry of `Tasks`, in list order.
    std::vector<CheckBoxesData> GetBoxesData() override;
    std::vector<ActivityIdPair> GetCompletedTasksData() override { return {}; }
    bool GetGameComplete() override { return false; }
    const std::vector<GameTask>* GetTasks() override { return &Tasks; }
    /// Clears the player's progress: each module start begins with no completed tasks.
    void Init() override;
    /// The positions of all entries together.
    int32_t GetTasksCount() override;
    /// GetTasksCount, at most 10.
    int32_t GetLastIndexInProgress() override;
    /// The application's back navigation.
    void GoBack() override;
};

}  // namespace ss
