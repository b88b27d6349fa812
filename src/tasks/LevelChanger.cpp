/*
 * Prepares the task data in the start-up scene, then hands over to the game scene.
 */
#include "tasks/LevelChanger.h"

#include "platform/core/Engine.h"
#include "tasks/DataBase.h"
#include "tasks/DataManager.h"

namespace ss {

void LevelChanger::RegisterStartupScene(Engine& engine) {
    DataBase::RegisterTemplate();
    engine.RegisterScene(0, [](Engine& e) { e.CreateNode("LevelChanger").AddComponent<LevelChanger>(); });
}

void LevelChanger::Start() {
    // The returned manager is not needed here; the call is made for the loading that its first use
    // triggers.
    DataManager::Instance();
    if (Engine* engine = Engine::Current()) engine->LoadScene(GameSceneIndex);
}

}  // namespace ss
