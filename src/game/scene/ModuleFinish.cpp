/*
 * Polls the page on each update and quits the application once its task count is reached.
 */
#include "game/scene/ModuleFinish.h"

#include "game/GamePage.h"
#include "game/GameReflection.h"
#include "game/GameTasksManagerBase.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace ss {

ModuleFinish::ModuleFinish() = default;

void ModuleFinish::RegisterType() {
    auto type = Reflection::Register<ModuleFinish>("ModuleFinish");
    game_reflection::ComponentRef(type, "page", &ModuleFinish::page);
    type.Field<bool>(
        "finished", [](const ModuleFinish& m) { return m.finished; }, nullptr);
}

void ModuleFinish::Update() {
    const GamePage* p = page.Get();
    if (finished || !p || p->isRunning) return;
    GameTasksManagerBase* manager = p->TasksManager.Get();
    if (!manager) return;
    const int32_t tasks = manager->GetTasksCount();
    // A negative count means no limit, so the game goes on. With 5 tasks, a counter of 4 returns
    // here and 5 goes on to quit.
    if (tasks < 0 || p->counter < tasks) return;
    // Set before quitting, so a later update returns at the first check.
    finished = true;
    Log::Info("Module: all tasks done");
    Application::Quit();
}

}  // namespace ss
