/*
 * Keeps handles to the game's windows and opens them, with someWindowOpen as the flag shared with
 * the dialogs, which clear it when they close. The Show methods open one window each and set the
 * flag; ShowChildLock and CloseWithLock open the same timed gate with a different action. When its
 * wait ends, the gate calls back here, either to clear the flag or to run CloseAllWindows.
 */
#include "game/GameNotification.h"

#include "effects/ComponentExtensions.h"
#include "game/ChildLock.h"
#include "game/ChildLockPressEdition.h"
#include "game/ChoseProblemTypes.h"
#include "game/GameReflection.h"
#include "game/LevelSettings.h"
#include "game/MessageDialog.h"
#include "platform/core/Node.h"

namespace ss {
namespace {

// Accepts null, so the checks in CloseAllWindows need no test of their own before calling Close.
bool IsUp(const Component* window) {
    return window && window->GetNode().ActiveSelf();
}

}  // namespace

GameNotification::GameNotification() = default;

void GameNotification::RegisterType() {
    auto type = Reflection::Register<GameNotification>("GameNotification");
    game_reflection::ComponentRef(type, "resetWindow", &GameNotification::resetWindow);
    game_reflection::ComponentRef(type, "replayWindow", &GameNotification::replayWindow);
    game_reflection::ComponentRef(type, "levelSettingsWindow", &GameNotification::levelSettingsWindow);
    game_reflection::ComponentRef(type, "choseProlemTypesWindow", &GameNotification::choseProlemTypesWindow);
    game_reflection::ComponentRef(type, "childLockWindow", &GameNotification::childLockWindow);
    game_reflection::ComponentRef(type, "questionWindow", &GameNotification::questionWindow);
    type.Member<bool>("someWindowOpen", &GameNotification::someWindowOpen)
        .Method("ShowLevelSettingsWindow", [](GameNotification& g) { g.ShowLevelSettingsWindow(); })
        .Method("ShowChoseProblemTypesWindow", [](GameNotification& g) { g.ShowChoseProblemTypesWindow(); })
        .Method("ShowChildLock", [](GameNotification& g) { g.ShowChildLock(); })
        .Method("CloseWithLock", [](GameNotification& g) { g.CloseWithLock(); })
        .Method("CloseAllWindows", [](GameNotification& g) { g.CloseAllWindows(); });
}

void GameNotification::Awake() {
    InitSingletone(*this);
    // Only the reset window is checked here; a Show method whose window is missing returns without
    // a message.
    ComponentExtensions::Check(*this, "resetWindow", resetWindow.Get() != nullptr, LogLevel::Error);
}

void GameNotification::ShowResetWindow(const std::string& label, std::function<void()> onYes,
                                       std::function<void()> onNo) {
    MessageDialog* window = resetWindow.Get();
    // Returns before the flag is set: with no window on screen, no Close would come to clear it.
    if (!window) return;
    window->Show(label, std::move(onYes), std::move(onNo));
    someWindowOpen = true;
}

void GameNotification::ShowReplayWindow(const std::string& label, std::function<void()> onYes,
                                        std::function<void()> onNo) {
    MessageDialog* window = replayWindow.Get();
    if (!window) return;
    window->Show(label, std::move(onYes), std::move(onNo));
    someWindowOpen = true;
}

void GameNotification::ShowLevelSettingsWindow() {
    LevelSettings* window = levelSettingsWindow.Get();
    if (!window) return;
    window->Show();
    someWindowOpen = true;
}

void GameNotification::ShowChoseProblemTypesWindow() {
    ChoseProblemTypes* window = choseProlemTypesWindow.Get();
    if (!window) return;
    window->Show();
    someWindowOpen = true;
}

void GameNotification::ShowChildLock() {
    ChildLockPressEdition* gate = childLockWindow.Get();
    if (!gate) return;
    // RateUs makes the gate open the rating page when its wait ends; the gate then clears the flag
    // itself.
    gate->Show(ChildLockPressEdition::WindowType::RateUs);
    someWindowOpen = true;
}

// Closes nothing yet: with type none, the gate runs CloseAllWindows once it has stayed open long
// enough.
void GameNotification::CloseWithLock() {
    if (ChildLockPressEdition* gate = childLockWindow.Get())
        gate->Show(ChildLockPressEdition::WindowType::none);
}

// The timed gate is not closed here, since it calls this from its own Update and hides itself
// right after.
void GameNotification::CloseAllWindows() {
    // Only windows that are up are closed: the settings dialogs store their toggles when they close,
    // and the toggles of a dialog that is not shown do not hold the player's choice.
    if (LevelSettings* w = levelSettingsWindow.Get(); IsUp(w)) w->Close();
    if (MessageDialog* w = resetWindow.Get(); IsUp(w)) w->Close();
    if (MessageDialog* w = replayWindow.Get(); IsUp(w)) w->Close();
    if (ChoseProblemTypes* w = choseProlemTypesWindow.Get(); IsUp(w)) w->Close();
    if (ChildLock* w = questionWindow.Get(); IsUp(w)) w->CLose();
    // Covers the case where no window was up and so no Close cleared the flag.
    someWindowOpen = false;
}

}  // namespace ss
