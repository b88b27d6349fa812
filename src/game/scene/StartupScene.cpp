/*
 * Registers the start-up scene and the game scene, then requests index 0, which must be registered
 * by then.
 */
#include "game/scene/StartupScene.h"

#include "game/scene/GameSceneBuilder.h"
#include "platform/core/Engine.h"
#include "tasks/LevelChanger.h"

namespace ss {

void StartupScene::Load(Engine& engine) {
    LevelChanger::RegisterStartupScene(engine);
    engine.RegisterScene(GameSceneBuilder::SceneIndex, [](Engine& e) { GameSceneBuilder::Build(e); });
    engine.LoadScene(0);
}

}  // namespace ss
