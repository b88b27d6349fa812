/*
 * Answers the game page's questions from the PlayerInfo singleton, keeping no progress of its own,
 * and turns "back" into the page's exit.
 */
#include "game/GameTasksManager.h"

#include "game/GamePage.h"
#include "platform/core/Log.h"
#include "tasks/PlayerInfo.h"

namespace ss {

std::vector<CheckBoxesData> GameTasksManager::GetBoxesData() { return PlayerInfo::Instance().CheckBoxData(); }

std::vector<ActivityIdPair> GameTasksManager::GetCompletedTasksData() {
    return PlayerInfo::Instance().CompletedTasksData();
}

bool GameTasksManager::GetGameComplete() { return PlayerInfo::Instance().GameComplete(); }

void GameTasksManager::GoBack() {
    // Needs the link GamePage::OnNavigatedTo makes with SetPageBase; until then the cast yields
    // null and the call only logs.
    auto* page = dynamic_cast<GamePage*>(PageBase.Get());
    if (!page) {
        Log::Error("GameTasksManager: the page is not the game page");
        return;
    }
    page->OnExitButton();
}

}  // namespace ss
