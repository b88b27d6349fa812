/*
 * Runs a carrying gesture as a chain of animator clips and storyboards: Play sets the positions
 * and fires Press, the pressing clip calls Taken, and the end of the travel fires Unpress and may
 * start the glide back. InitPosition and TargetPosition are the object's points; the hand's root
 * follows them shifted by AttachPointOffset. Both storyboards share the travel handle, so Play,
 * Taken and Stop can cut off whichever is running. UnpressFinished clears isAnimating without
 * waiting for the glide back.
 */
#include "animation/DragHandHint.h"

#include <memory>

#include "animation/Storyboard.h"
#include "animation/Vector2Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Reflection.h"

namespace ss {

DragHandHint::DragHandHint() = default;

void DragHandHint::RegisterType() {
    Reflection::Register<DragHandHint>("DragHandHint")
        .Member<float>("MovingTimeSeconds", &DragHandHint::MovingTimeSeconds)
        .Member<float>("MovingBackTimeSeconds", &DragHandHint::MovingBackTimeSeconds)
        .Member<bool>("NeedMoveObjectBack", &DragHandHint::NeedMoveObjectBack)
        .Field<bool>(
            "IsAnimating", [](const DragHandHint& h) { return h.IsAnimating(); }, nullptr)
        .Method("Play", [](DragHandHint& h) { h.Play(); })
        .Method("Stop", [](DragHandHint& h) { h.Stop(); })
        .Method("Taken", [](DragHandHint& h) { h.Taken(); })
        .Method("VisualUnpressed", [](DragHandHint& h) { h.VisualUnpressed(); })
        .Method("UnpressFinished", [](DragHandHint& h) { h.UnpressFinished(); });
}

// Durations are stored as seconds, so 500 ms becomes 0.5. A TargetObject set on the hint outranks
// `to`, because Play overwrites TargetPosition from it.
void DragHandHint::Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, Node* objectToMove,
                        bool needMoveBack, std::chrono::duration<float> movingBackTime,
                        Vec2 attachPointOffset, bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    TargetPosition = to;
    MovingTimeSeconds = movingTime.count();
    ObjectToMove = Handle<Node>(objectToMove);
    NeedMoveObjectBack = needMoveBack;
    MovingBackTimeSeconds = movingBackTime.count();
    AttachPointOffset = attachPointOffset;
}

void DragHandHint::Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, Node* objectToMove,
                        bool needMoveBack, std::chrono::duration<float> movingBackTime,
                        bool isLocalPosition) {
    Init(from, to, movingTime, objectToMove, needMoveBack, movingBackTime, {0, 0}, isLocalPosition);
}

void DragHandHint::Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, Node* objectToMove,
                        bool isLocalPosition) {
    Init(from, to, movingTime, objectToMove, false, std::chrono::duration<float>(0), {0, 0}, isLocalPosition);
}

void DragHandHint::Update() {
    HandHintBase::Update();
    // The position is read once per newly assigned node; a target that moves afterwards is not
    // followed until the next Play reads it again.
    if (TargetObject && !(TargetObject == rememberedTarget)) {
        TargetPosition = WorldXY(*TargetObject);
        rememberedTarget = TargetObject;
    }
}

void DragHandHint::Play() {
    isAnimating = true;
    // A travel still running belongs to the play before: it neither moves the hand nor ends this one.
    if (Storyboard* old = travel.Get()) Engine::Current()->Destroy(*old);
    travel.Reset();
    if (TargetObject) TargetPosition = WorldXY(*TargetObject);
    RefreshInit();
    // With InitPosition (100, 50) and AttachPointOffset (10, -20) the root goes to (110, 30),
    // while the object is put at (100, 50) itself.
    PlaceRoot(InitPosition + AttachPointOffset);
    if (Node* object = ObjectToMove.Get()) Place(*object, InitPosition);
    if (Animator* a = animator.Get()) {
        // From the idle hand, whatever the play before had reached.
        a->ResetTrigger("Unpress");
        a->Play("Idle");
        a->SetTrigger("Press");
    }
}

void DragHandHint::Taken() {
    if (Storyboard* old = travel.Get()) Engine::Current()->Destroy(*old);
    auto move = std::make_shared<Vector2Animation>();
    move->From = InitPosition;
    move->To = TargetPosition;
    move->Duration = TimeSpan(MovingTimeSeconds);
    // The callbacks hold a handle instead of `this`, because the board is a separate component and
    // may tick after the hint is gone; they then do nothing.
    Handle<DragHandHint> self(this);
    move->Tick.Add([self](const AnimationValue& v) {
        DragHandHint* h = self.Get();
        if (!h) return;
        const Vec2 p = std::get<Vec2>(v);
        h->PlaceRoot(p + h->AttachPointOffset);
        if (Node* object = h->ObjectToMove.Get()) h->Place(*object, p);
    });
    Storyboard& board = GetNode().AddComponent<Storyboard>();
    board.Children.push_back(std::move(move));
    board.Completed.Add([self](Storyboard&) {
        if (DragHandHint* h = self.Get()) h->TravelCompleted();
    });
    travel = Handle<Storyboard>(board);
    board.Begin();
    // Raised last, when travel already refers to the new board, so a handler that calls Stop can
    // still end this travel.
    OnPressed();
}

void DragHandHint::TravelCompleted() {
    if (Animator* a = animator.Get()) a->SetTrigger("Unpress");
    Node* object = ObjectToMove.Get();
    // Without an object, or when it was destroyed on the way, the hand still opens but there is
    // nothing to bring back.
    if (!NeedMoveObjectBack || !object) return;
    // The finished storyboard destroys itself; the glide back gets a new one.
    auto back = std::make_shared<Vector2Animation>();
    back->From = TargetPosition;
    back->To = InitPosition;
    back->Duration = TimeSpan(MovingBackTimeSeconds);
    Handle<DragHandHint> self(this);
    back->Tick.Add([self](const AnimationValue& v) {
        DragHandHint* h = self.Get();
        if (!h) return;
        if (Node* o = h->ObjectToMove.Get()) h->Place(*o, std::get<Vec2>(v));
    });
    Storyboard& board = GetNode().AddComponent<Storyboard>();
    board.Children.push_back(std::move(back));
    // The glide has no Completed handler, as no step follows it; keeping it in travel lets a new
    // Play or Stop interrupt it.
    travel = Handle<Storyboard>(board);
    board.Begin();
}

void DragHandHint::VisualUnpressed() {
    OnUnpressed();
}

void DragHandHint::UnpressFinished() {
    isAnimating = false;
}

// The root and the object stay where the travel left them; the next Play puts both back at the
// start.
void DragHandHint::Stop() {
    isAnimating = false;
    if (Storyboard* old = travel.Get()) Engine::Current()->Destroy(*old);
    travel.Reset();
    if (Animator* a = animator.Get()) {
        // A trigger still pending from the interrupted play could otherwise lead the hand out of
        // Idle again.
        a->ResetTrigger("Press");
        a->ResetTrigger("Unpress");
        a->Play("Idle");
    }
    OnStopped();
}

void DragHandHint::OnPressed() {
    if (Onpressed) Onpressed();
}

void DragHandHint::OnUnpressed() {
    if (Unpressed) Unpressed();
}

void DragHandHint::OnStopped() {
    if (Stopped) Stopped();
}

}  // namespace ss
