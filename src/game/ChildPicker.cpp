/*
 * Makes the tapped child the current one and loads the game scene, or quits on the escape key.
 */
#include "game/ChildPicker.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "tasks/ChildProfiles.h"
#include "tasks/LevelChanger.h"

namespace ss {

void ChildPicker::Pick(int32_t id) {
    ChildProfiles& children = ChildProfiles::Instance();
    if (!children.Choose(id)) {
        Log::Warning("ChildPicker: there is no child " + std::to_string(id));
        return;
    }
    // Needs the successful Choose above, since it works on the current child, and must come before
    // the scene loads.
    children.UseCurrentHistory();
    if (Engine* engine = Engine::Current()) engine->LoadScene(LevelChanger::GameSceneIndex);
}

void ChildPicker::Update() {
    if (Input::GetKeyDown(Key::Escape)) Application::Quit();
}

ChildCard::ChildCard() {
    RegisterType();
}

void ChildCard::RegisterType() {
    // The static makes registration run once, at the first card, however many cards are built.
    static const bool registered = [] {
        Reflection::Register<ChildCard>("ChildCard").Method("Pick", [](ChildCard& c) { c.Pick(); });
        return true;
    }();
    (void)registered;
}

}  // namespace ss
