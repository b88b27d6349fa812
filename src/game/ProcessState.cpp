/*
 * Puts process-wide state back in two layers: Reset clears the engine's inputs, the task database
 * and the child session, then hands over to ResetForNextScene for what a scene or a player leaves
 * behind. A slot added to the inner function is therefore covered by both, while one added to
 * Reset alone survives the change from one scene to the next.
 */
#include "game/ProcessState.h"

#include "game/GameNotification.h"
#include "game/ParentsOptions.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "popups/NewsHelper.h"
#include "popups/NotificationBase.h"
#include "popups/NotifyManager.h"
#include "popups/PopUpBase.h"
#include "promotion/PromotionContext.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/NavigationControllerBase.h"
#include "shell/UIButtonLockableBase.h"
#include "tasks/ChildProfiles.h"
#include "tasks/DataManager.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "wiring/NavigationController.h"

namespace ss {

void ProcessState::Reset() {
    Screen::Reset();
    Application::Reset();
    QualitySettings::Reset();
    Input::Reset();
    DataManager::ResetInstance();
    ChildProfiles::Instance().ResetSession();
    // Assigning an empty event drops every listener at once. This happens only in the full reset,
    // so listeners on the child profiles stay through ResetForNextScene.
    ChildProfiles::Instance().PropertyChanged = {};
    ResetForNextScene();
}

void ProcessState::ResetForNextScene() {
    PhysicsWorld2D::ResetInstance();

    // The application entry and what it shares.
    EntryPointBase::ResetSlots();
    EntryPointBase::BackgroundImageSource = nullptr;
    NavigationControllerBase::ResetHistory();
    NavigationController::PageLeft.Reset();
    NavigationController::PageEntered.Reset();
    UIButtonLockableBase::ResetHoldState();

    SettingsRadioButtonGroup::ResetGroupIndex();

    // Popups and the notification queue.
    PopUpBase::AnimateOpenClose = true;
    NotifyManager::PopUpIsShowing = false;
    NotificationBase::Options = nullptr;
    NewsHelper::ResetInstance();
    NewsHelper::SetDocumentSource(nullptr);
    PromotionContext::Reset();

    // The game's singletons. The options hold no values (every read goes to the store), only listeners.
    GameNotification::ResetSlot();
    PlayerInfo::ResetInstance();
    // The options objects stay in place and lose only their listeners, so a new scene has to
    // subscribe again.
    OptionsProvider::Instance().PropertyChanged = {};
    ParentsOptions::Instance().PropertyChanged = {};
}

}  // namespace ss
