/*
 * Supplies default module start behaviour: starting does nothing, and preparing clears both splash
 * templates as well as the flag that shows them.
 */
#include "game/ModuleStarterBase.h"

#include "shell/EntryPointBase.h"

namespace ss {

void ModuleStarterBase::StartModule(const std::string& /*appName*/, const std::string& /*exerciseName*/,
                                    const JsonValue& /*parameters*/) {}

void ModuleStarterBase::PrepareApp(EntryPointBase& entryPoint) {
    entryPoint.LoadingSplashScreenTemplate = nullptr;
    entryPoint.SplashScreenTemplate = nullptr;
    entryPoint.ShowSplashScreen = false;
}

}  // namespace ss
