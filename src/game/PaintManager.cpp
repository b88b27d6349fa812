/*
 * Keeps the two buttons' tweeners, the remembered colour and the event's listeners in step: a
 * choice plays its own button forward and the other one back, stores the colour, then raises the
 * event. Start takes the same path, so green is chosen and announced without a tap.
 */
#include "game/PaintManager.h"

#include "effects/EventSender.h"
#include "game/GameReflection.h"
#include "platform/widgets/TweenScale.h"

namespace ss {

PaintManager::PaintManager() = default;

void PaintManager::RegisterType() {
    auto type = Reflection::Register<PaintManager>("PaintManager");
    game_reflection::ComponentRef(type, "greenButton", &PaintManager::greenButton);
    game_reflection::ComponentRef(type, "redButton", &PaintManager::redButton);
    type.Method("OnGreenPaint", [](PaintManager& p) { p.OnGreenPaint(); })
        .Method("OnRedPaint", [](PaintManager& p) { p.OnRedPaint(); });
}

void PaintManager::Start() {
    OnGreenPaint();
}

void PaintManager::OnGreenPaint() {
    if (TweenScale* t = greenButton.Get()) t->PlayForward();
    if (TweenScale* t = redButton.Get()) t->PlayReverse();
    // Stored before the event goes out, so a listener that asks Chosen() gets the new colour.
    chosen = CheckBoxColor::Green;
    EventSender::SendEvent(SetChekBoxColor, CheckBoxColor::Green);
}

void PaintManager::OnRedPaint() {
    if (TweenScale* t = redButton.Get()) t->PlayForward();
    if (TweenScale* t = greenButton.Get()) t->PlayReverse();
    chosen = CheckBoxColor::Red;
    EventSender::SendEvent(SetChekBoxColor, CheckBoxColor::Red);
}

}  // namespace ss
