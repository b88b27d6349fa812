#pragma once
// The start-up scene's one component: when it starts, it obtains the task database manager (so the
// database is indexed and every timing file parsed during start-up), then loads the game scene.

#include "platform/core/Component.h"

namespace ss {

class Engine;

class LevelChanger : public Component {
    SS_COMPONENT(LevelChanger)

    static constexpr int GameSceneIndex = 1;

    /// Registers scene 0: one node carrying a LevelChanger. Also registers the database template.
    static void RegisterStartupScene(Engine& engine);

  protected:
    void Start() override;
};

}  // namespace ss
