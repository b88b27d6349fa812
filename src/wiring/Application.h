#pragma once
// The game's application entry: makes the player's progress and the game's options before the framework's
// creation step runs. It shares its name with the engine's application state (`ss::Application`), so it
// lives in `ss::shell` (the application shell).

#include "wiring/ApplicationBase.h"

namespace ss {

class PlayerInfo;

namespace shell {

class Application : public ApplicationBase {
    SS_COMPONENT(Application)

    /// The player's progress this entry filled at creation, or nullptr before.
    PlayerInfo* Player() const { return playerInfo; }

  protected:
    /// Fills `Current`, the player's progress and `Options`, then the framework's creation step.
    void Awake() override;
    void Start() override { ApplicationBase::Start(); }

  private:
    PlayerInfo* playerInfo = nullptr;  // not owned: the progress singleton owns itself
};

}  // namespace shell
}  // namespace ss
