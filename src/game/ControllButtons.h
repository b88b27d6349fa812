#pragma once
// The main-screen buttons (Play, settings, rate us), the settings menu (range, forms, reset, back to the
// main screen), the exit and activity buttons, and the button that slides the counting panel.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "tasks/Activities.h"

namespace ss {

class ActivityButton;

class ControllButtons : public Component {
    SS_COMPONENT(ControllButtons)
    ControllButtons();

    // Set when the scene is built, before the node is first activated; any of them may be missing.
    Handle<ActivityButton> exitButton;
    std::vector<Handle<ActivityButton>> activityButtons;
    Handle<Node> playButton;
    Handle<Node> prefsButton;
    Handle<Node> rateUsButton;
    Handle<Node> levelButton;
    Handle<Node> typesOfProblemsButton;
    Handle<Node> resetButton;
    Handle<Node> mainMenuButton;
    /// More buttons of the settings menu, shown and hidden with it (the parents' page button, say).
    std::vector<Handle<Node>> menuButtons;
    /// Slides the counting panel; its collider is enabled only during a game.
    Handle<Node> checkboxButton;

    /// True while the settings menu is shown.
    bool inMenu = false;
    Event<Activities> ButtonClicked;

    void ToMainMenu();
    /// Bound: shows the settings menu.
    void ToPrefsMenu();
    /// Main-screen buttons shown exactly when `flag`; the counting panel's button works exactly when not.
    void PlayMode(bool flag);
    /// Leaves the settings menu when it is shown; otherwise quits the application.
    void CloseApplication();
    void OnControlButtonClicked(Activities key);
    void ActivityButtonSetActive(bool flag);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SetCheckboxButtonCollider(bool enabled);
    std::vector<ActivityButton*> Subscribed() const;
};

}  // namespace ss
