#pragma once
// Ends the application when a module's game is over: once the page has had as many correct answers as
// its tasks manager's game has tasks, and the pause after the last one has run out, it logs
// "Module: all tasks done" and quits. The stand-alone game (no limit) never ends this way.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class GamePage;

class ModuleFinish : public Component {
    SS_COMPONENT(ModuleFinish)
    ModuleFinish();

    /// Set when the scene is built.
    Handle<GamePage> page;
    bool finished = false;

  protected:
    void Update() override;
};

}  // namespace ss
