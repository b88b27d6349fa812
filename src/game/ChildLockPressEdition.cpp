/*
 * Runs a timed gate: enabling the node records the time, and Update acts on the first frame after
 * more than timeToWait seconds. Show chooses what happens then, the rating page or closing the
 * open windows, after which the gate hides itself and sends PromoClosed. Close hides the gate
 * after closeDelay and sends no event.
 */
#include "game/ChildLockPressEdition.h"

#include <string>

#include "effects/EventSender.h"
#include "game/GameNotification.h"
#include "game/GameReflection.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

ChildLockPressEdition::ChildLockPressEdition() = default;

void ChildLockPressEdition::RegisterType() {
    auto type = Reflection::Register<ChildLockPressEdition>("ChildLockPressEdition");
    game_reflection::ComponentRef(type, "sprite", &ChildLockPressEdition::sprite);
    type.Member<float>("timeToWait", &ChildLockPressEdition::timeToWait)
        .Member<float>("closeDelay", &ChildLockPressEdition::closeDelay)
        .Member<bool>("isChecked", &ChildLockPressEdition::isChecked)
        .Field<float>(
            "time", [](const ChildLockPressEdition& g) { return static_cast<float>(g.time); }, nullptr)
        .Field<std::string>(
            "typeWindow",
            [](const ChildLockPressEdition& g) {
                return std::string(g.typeWindow == WindowType::RateUs ? "RateUs" : "none");
            },
            nullptr)
        .Method("Close", [](ChildLockPressEdition& g) { g.Close(); });
}

void ChildLockPressEdition::Show(WindowType type) {
    // The type is set first because OnEnable reads it when the node is activated.
    typeWindow = type;
    GetNode().SetActive(true);
}

void ChildLockPressEdition::OnEnable() {
    isChecked = false;
    time = Time::Now();
    if (typeWindow == WindowType::RateUs)
        if (SpriteWidget* s = sprite.Get()) s->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
}

void ChildLockPressEdition::Update() {
    // The wait must be exceeded: opened at 10 with a wait of 3, a frame at 13.0 still returns and
    // one at 13.1 fires.
    if (isChecked || Time::Now() - time <= timeToWait) return;
    if (typeWindow == WindowType::RateUs) {
        plugins.GetNativePlugin().RateThisApp();
        GameNotification::Instance().someWindowOpen = false;
    } else {
        GameNotification::Instance().CloseAllWindows();
    }
    // Marks this opening as done so the action runs once; OnEnable clears it for the next.
    isChecked = true;
    GetNode().SetActive(false);
    EventSender::SendEvent(PromoClosed);
}

void ChildLockPressEdition::Close() {
    StartRoutine(CloseAfterDelay());
}

Routine ChildLockPressEdition::CloseAfterDelay() {
    co_await WaitForSeconds{closeDelay};
    // The sprite is looked up only after the wait, and white removes the grey tint set by
    // OnEnable.
    if (SpriteWidget* s = sprite.Get()) s->SetColor(Color::White());
    GameNotification::Instance().someWindowOpen = false;
    GetNode().SetActive(false);
}

}  // namespace ss
