/*
 * Switches the buttons between the main screen, the settings menu and play. ToMainMenu and
 * ToPrefsMenu set opposite groups and record the result in inMenu, which CloseApplication reads to
 * go back one level before quitting. PlayMode shows or hides the main-screen buttons and gives the
 * counting panel's collider the opposite setting. Clicks on the exit and activity buttons are
 * passed on through ButtonClicked.
 */
#include "game/ControllButtons.h"

#include "effects/EventSender.h"
#include "game/ActivityButton.h"
#include "game/GameNotification.h"
#include "game/GameReflection.h"
#include "platform/core/Application.h"
#include "platform/widgets/BoxCollider.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

void Show(const Handle<Node>& button, bool shown) {
    if (Node* n = button.Get()) n->SetActive(shown);
}

}  // namespace

ControllButtons::ControllButtons() = default;

void ControllButtons::RegisterType() {
    auto type = Reflection::Register<ControllButtons>("ControllButtons");
    game_reflection::ComponentRef(type, "exitButton", &ControllButtons::exitButton);
    game_reflection::ComponentList(type, "activityButtons", &ControllButtons::activityButtons);
    game_reflection::NodeRef(type, "playButton", &ControllButtons::playButton);
    game_reflection::NodeRef(type, "prefsButton", &ControllButtons::prefsButton);
    game_reflection::NodeRef(type, "rateUsButton", &ControllButtons::rateUsButton);
    game_reflection::NodeRef(type, "levelButton", &ControllButtons::levelButton);
    game_reflection::NodeRef(type, "typesOfProblemsButton", &ControllButtons::typesOfProblemsButton);
    game_reflection::NodeRef(type, "resetButton", &ControllButtons::resetButton);
    game_reflection::NodeRef(type, "mainMenuButton", &ControllButtons::mainMenuButton);
    game_reflection::NodeRef(type, "checkboxButton", &ControllButtons::checkboxButton);
    type.Member<bool>("inMenu", &ControllButtons::inMenu)
        .Method("ToMainMenu", [](ControllButtons& c) { c.ToMainMenu(); })
        .Method("ToPrefsMenu", [](ControllButtons& c) { c.ToPrefsMenu(); })
        .Method("CloseApplication", [](ControllButtons& c) { c.CloseApplication(); });
}

// Awake and OnDestroy both use this list, so listeners are added and removed by the same rule;
// empty handles are left out.
std::vector<ActivityButton*> ControllButtons::Subscribed() const {
    std::vector<ActivityButton*> out;
    if (ActivityButton* b = exitButton.Get()) out.push_back(b);
    for (const auto& handle : activityButtons)
        if (ActivityButton* b = handle.Get()) out.push_back(b);
    return out;
}

void ControllButtons::Awake() {
    // The collider starts disabled and stays so until play begins, for example through
    // PlayMode(false).
    SetCheckboxButtonCollider(false);
    for (ActivityButton* b : Subscribed()) b->Clicked.Add(this, &ControllButtons::OnControlButtonClicked);
}

void ControllButtons::OnDestroy() {
    // Without this, a button that outlives this object would keep a listener to it.
    for (ActivityButton* b : Subscribed()) b->Clicked.Remove(this, &ControllButtons::OnControlButtonClicked);
}

void ControllButtons::Start() {
    if (!PlayerInfo::Instance().ShowExternalLinks()) {
        Show(rateUsButton, false);
        // Emptying the handle makes the removal last: ToMainMenu below and PlayMode both ask for
        // this button again, and Show ignores an empty handle.
        rateUsButton.Reset();
    }
    ToMainMenu();
}

void ControllButtons::SetCheckboxButtonCollider(bool enabled) {
    if (Node* n = checkboxButton.Get())
        if (BoxCollider* box = n->GetComponent<BoxCollider>()) box->SetEnabled(enabled);
}

void ControllButtons::ToMainMenu() {
    Show(playButton, true);
    Show(prefsButton, true);
    Show(levelButton, false);
    Show(resetButton, false);
    Show(typesOfProblemsButton, false);
    Show(mainMenuButton, false);
    for (const Handle<Node>& button : menuButtons) Show(button, false);
    Show(rateUsButton, true);
    inMenu = false;
}

void ControllButtons::ToPrefsMenu() {
    Show(playButton, false);
    Show(prefsButton, false);
    Show(levelButton, true);
    Show(resetButton, true);
    Show(typesOfProblemsButton, true);
    Show(mainMenuButton, true);
    for (const Handle<Node>& button : menuButtons) Show(button, true);
    Show(rateUsButton, false);
    inMenu = true;
}

// PlayMode(false) starts play: the Play, settings and rate buttons go and the collider works;
// PlayMode(true) reverses both. The settings menu's own buttons and inMenu are not touched.
void ControllButtons::PlayMode(bool flag) {
    Show(playButton, flag);
    Show(prefsButton, flag);
    Show(rateUsButton, flag);
    SetCheckboxButtonCollider(!flag);
}

void ControllButtons::CloseApplication() {
    // In the settings menu the first call only returns to the main screen, and a second one quits.
    if (inMenu) {
        ToMainMenu();
        return;
    }
    Application::Quit();
}

void ControllButtons::OnControlButtonClicked(Activities key) {
    EventSender::SendEvent(ButtonClicked, key);
}

void ControllButtons::ActivityButtonSetActive(bool flag) {
    for (const auto& handle : activityButtons)
        if (ActivityButton* b = handle.Get()) b->GetNode().SetActive(flag);
    // With the activity buttons hidden the panel's collider is enabled, and the reverse; the open
    // flag is cleared in both cases.
    SetCheckboxButtonCollider(!flag);
    GameNotification::Instance().someWindowOpen = false;
}

}  // namespace ss
