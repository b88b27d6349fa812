#include "game/scene/StartupScene.h"

#include "game/ProcessState.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/PickerSceneBuilder.h"
#include "platform/core/Engine.h"
#include "tasks/ChildProfiles.h"
#include "tasks/DataManager.h"
#include "tasks/LevelChanger.h"

namespace ss {

void StartupScene::Load(Engine& engine) {
    LevelChanger::RegisterStartupScene(engine);
    // The game scene is built for the child who plays: the picker first when several share the device
    // and none is chosen yet in this run. Each build starts from fresh process state, so the next
    // child's game sees nothing of the last one's.
    engine.RegisterScene(GameSceneBuilder::SceneIndex, [](Engine& e) {
        ProcessState::ResetForNextScene();
        ChildProfiles& children = ChildProfiles::Instance();
        if (children.PickerDue()) {
            PickerSceneBuilder::Build(e);
            return;
        }
        children.UseCurrentHistory();
        DataManager::Instance().DropUnknownCompletedTasks();
        GameSceneBuilder::Build(e);
    });
    engine.LoadScene(0);
}

}  // namespace ss
