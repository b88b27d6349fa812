/*
 * Runs a tap hint as a chain: Play puts the hand at InitPosition and starts the appearing clip,
 * that clip calls Appeared, which moves the hand with a Storyboard, and the board's completion
 * starts the tapping clip, which calls Finished. The travel handle links the steps, so that Play,
 * Appeared and Stop can destroy a board left from before.
 */
#include "animation/TapHandHint.h"

#include <memory>

#include "animation/Storyboard.h"
#include "animation/Vector2Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Reflection.h"

namespace ss {

TapHandHint::TapHandHint() = default;

void TapHandHint::RegisterType() {
    Reflection::Register<TapHandHint>("TapHandHint")
        .Member<float>("MovingTimeSeconds", &TapHandHint::MovingTimeSeconds)
        .Field<bool>(
            "IsAnimating", [](const TapHandHint& h) { return h.IsAnimating(); }, nullptr)
        .Method("Play", [](TapHandHint& h) { h.Play(); })
        .Method("Stop", [](TapHandHint& h) { h.Stop(); })
        .Method("Appeared", [](TapHandHint& h) { h.Appeared(); })
        .Method("Finished", [](TapHandHint& h) { h.Finished(); });
}

void TapHandHint::Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    TargetPosition = to;
    MovingTimeSeconds = movingTime.count();
}

void TapHandHint::Update() {
    HandHintBase::Update();
    // Reads the position only when another target is set, not each frame, so a target that moves
    // is not followed here; Play reads it again.
    if (TargetObject && !(TargetObject == rememberedTarget)) {
        TargetPosition = WorldXY(*TargetObject);
        rememberedTarget = TargetObject;
    }
}

void TapHandHint::Play() {
    isAnimating = true;
    // A travel still running belongs to the play before: it neither moves the hand nor ends this one.
    if (Storyboard* old = travel.Get()) Engine::Current()->Destroy(*old);
    travel.Reset();
    if (TargetObject) TargetPosition = WorldXY(*TargetObject);
    RefreshInit();
    PlaceRoot(InitPosition);
    if (Animator* a = animator.Get()) a->Play("hand_Appears");
}

void TapHandHint::Appeared() {
    if (Storyboard* old = travel.Get()) Engine::Current()->Destroy(*old);
    auto move = std::make_shared<Vector2Animation>();
    move->From = InitPosition;
    move->To = TargetPosition;
    move->Duration = TimeSpan(MovingTimeSeconds);
    // The callbacks hold a handle instead of a bare pointer, so if the hint is gone when the board
    // ticks or completes, they do nothing.
    Handle<TapHandHint> self(this);
    move->Tick.Add([self](const AnimationValue& v) {
        if (TapHandHint* h = self.Get()) h->PlaceRoot(std::get<Vec2>(v));
    });
    Storyboard& board = GetNode().AddComponent<Storyboard>();
    board.Children.push_back(std::move(move));
    board.Completed.Add([self](Storyboard&) {
        if (TapHandHint* h = self.Get())
            if (Animator* a = h->animator.Get()) a->Play("hand_Taps");
    });
    // Stored before Begin, so anything Begin triggers already finds this board in travel.
    travel = Handle<Storyboard>(board);
    board.Begin();
}

void TapHandHint::Finished() {
    isAnimating = false;
}

void TapHandHint::Stop() {
    isAnimating = false;
    // Without this the board could still complete and start hand_Taps after the hand went idle.
    if (Storyboard* old = travel.Get()) Engine::Current()->Destroy(*old);
    travel.Reset();
    if (Animator* a = animator.Get()) a->Play("hand_Idle");
}

}  // namespace ss
