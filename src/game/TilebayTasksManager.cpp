/*
 * Derives the check-box records and the progress figures from the host's task list on every call,
 * caching nothing, so a changed list shows at once.
 */
#include "game/TilebayTasksManager.h"

#include <algorithm>
#include <cstdint>

#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "tasks/PlayerInfo.h"

namespace ss {

std::vector<CheckBoxesData> TilebayTasksManager::GetBoxesData() {
    std::vector<CheckBoxesData> out;
    out.reserve(Tasks.size());
    for (const GameTask& task : Tasks) out.emplace_back(task.Activity, true);
    return out;
}

void TilebayTasksManager::Init() { PlayerInfo::Instance().ResetData(); }

// Sums in 64 bits and caps at INT32_MAX, so the narrowing cast cannot overflow.
int32_t TilebayTasksManager::GetTasksCount() {
    int64_t count = 0;
    for (const GameTask& task : Tasks) count += static_cast<int64_t>(task.TasksIndexes.size());
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

// 25 positions give 10; 7 give 7.
int32_t TilebayTasksManager::GetLastIndexInProgress() {
    return std::min(GetTasksCount(), MAX_CELEBRATION_MARK);
}

void TilebayTasksManager::GoBack() {
    // Does nothing while no navigation controller is set.
    if (auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

}  // namespace ss
