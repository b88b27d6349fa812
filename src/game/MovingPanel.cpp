/*
 * Slides a panel between two heights by rewriting its position tweener's ends before each run.
 * MovePanel and MoveDefault put the panel's present height at the end the motion starts from, so a
 * reversal in mid-slide does not jump. The heights read in Awake are kept apart, since the
 * tweener's own values drift with use.
 */
#include "game/MovingPanel.h"

#include "effects/ComponentExtensions.h"
#include "game/GameReflection.h"
#include "platform/core/Engine.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/WidgetCamera.h"

namespace ss {
namespace {

/// Plays from the start of the given direction, so the motion begins exactly where the panel is.
void PlayFromHere(TweenPosition& tween, bool forward) {
    tween.SetDirection(forward);
    tween.ResetToBeginning();
    tween.Play(forward);
}

}  // namespace

MovingPanel::MovingPanel() = default;

void MovingPanel::RegisterType() {
    auto type = Reflection::Register<MovingPanel>("MovingPanel");
    game_reflection::ComponentRef(type, "guiCamera", &MovingPanel::guiCamera);
    game_reflection::ComponentRef(type, "tweenPosition", &MovingPanel::tweenPosition);
    type.Member<float>("fromY", &MovingPanel::fromY)
        .Member<float>("toY", &MovingPanel::toY)
        .Method("MovePanel", [](MovingPanel& m) { m.MovePanel(); })
        .Method("MoveDefault", [](MovingPanel& m) { m.MoveDefault(); })
        .Method("SetDefaultTweenValue", [](MovingPanel& m) { m.SetDefaultTweenValue(); });
}

void MovingPanel::Awake() {
    if (!guiCamera)
        if (Engine* engine = Engine::Current())
            guiCamera = Handle<WidgetCamera>(engine->FindComponent<WidgetCamera>());
    ComponentExtensions::Check(*this, "guiCamera", guiCamera.Get() != nullptr, LogLevel::Exception);
    _transform = &GetTransform();
    tweenPosition = Handle<TweenPosition>(GetNode().GetComponent<TweenPosition>());
    if (TweenPosition* t = tweenPosition.Get()) {
        // Must be read before the first move, as MovePanel and MoveDefault overwrite the tweener's
        // values.
        fromY = t->from.y;
        toY = t->to.y;
    }
}

float MovingPanel::LocalY() const {
    // Before Awake has cached the transform, it is looked up from the node.
    return (_transform ? *_transform : GetTransform()).LocalPosition().y;
}

void MovingPanel::MovePanel() {
    TweenPosition* t = tweenPosition.Get();
    if (!t) return;
    const float y = LocalY();
    // With from 440 and to 0, a panel at 440 slides in towards 0. One caught at 200 gets to = 200
    // and plays backwards, from 200 up to 440.
    if (y >= t->from.y) {
        t->from.y = y;
        // Sliding in always goes all the way, even after a slide out that began in mid-slide and so
        // left a shorter end height behind.
        t->to.y = toY;
        PlayFromHere(*t, true);
    } else {
        t->to.y = y;
        PlayFromHere(*t, false);
    }
}

bool MovingPanel::IsShown() const {
    const TweenPosition* t = tweenPosition.Get();
    // A panel sliding out is not shown even though it is still away from its start, because its
    // direction is no longer forward.
    return t && t->Forward() && LocalY() != fromY;
}

void MovingPanel::MoveDefault() {
    TweenPosition* t = tweenPosition.Get();
    if (!t) return;
    t->to.y = LocalY();
    PlayFromHere(*t, false);
}

bool MovingPanel::IsIn() const {
    const TweenPosition* t = tweenPosition.Get();
    // While the tweener is enabled its direction decides; otherwise the height does, and any
    // height below the start counts as in.
    if (t && t->Enabled()) return t->Forward();
    return LocalY() < fromY;
}

void MovingPanel::SetDefaultTweenValue() {
    TweenPosition* t = tweenPosition.Get();
    if (!t) return;
    // Undoes the changes of earlier slides, including a start height raised by a panel that was
    // beyond it.
    t->from.y = fromY;
    t->to.y = toY;
}

}  // namespace ss
