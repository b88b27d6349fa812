/*
 * Turns one left-to-right clip into a swipe in four directions by posing the node before the clip
 * starts. Init stores the direction, Play poses the hand and starts the clip, and Finished or Stop
 * clears isAnimating.
 */
#include "animation/SwipeHandHint.h"

#include "platform/anim/Animator.h"
#include "platform/reflect/Reflection.h"

namespace ss {

SwipeHandHint::SwipeHandHint() = default;

void SwipeHandHint::RegisterType() {
    Reflection::Register<SwipeHandHint>("SwipeHandHint")
        .Field<int>(
            "Direction", [](const SwipeHandHint& h) { return static_cast<int>(h.Direction); },
            [](SwipeHandHint& h, const int& v) { h.Direction = static_cast<SwipeDirection>(v); })
        .Field<bool>(
            "IsAnimating", [](const SwipeHandHint& h) { return h.IsAnimating(); }, nullptr)
        .Method("Play", [](SwipeHandHint& h) { h.Play(); })
        .Method("Stop", [](SwipeHandHint& h) { h.Stop(); })
        .Method("Finished", [](SwipeHandHint& h) { h.Finished(); });
}

void SwipeHandHint::Init(Vec2 from, SwipeDirection direction, bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    Direction = direction;
}

void SwipeHandHint::Play() {
    isAnimating = true;
    RefreshInit();
    PlaceRoot(InitPosition);
    Transform& t = GetTransform();
    Vec3 euler = t.LocalEulerAngles();
    // Only z is cleared; x and y keep their angles. Resetting angle and scale first keeps the last
    // pose from leaking in: after RightToLeft, a BottomToTop play would otherwise be turned and
    // still mirrored.
    euler.z = 0;
    t.SetLocalEulerAngles(euler);
    t.SetLocalScale(Vec3::One());
    switch (Direction) {
        case SwipeDirection::LeftToRight:
            break;
        case SwipeDirection::RightToLeft:
            t.SetLocalScale({-1, 1, 1});
            break;
        case SwipeDirection::BottomToTop:
            // A quarter turn about z carries the clip's +x motion to +y; -90 below carries it to
            // -y.
            euler.z = 90;
            t.SetLocalEulerAngles(euler);
            break;
        case SwipeDirection::TopToBottom:
            euler.z = -90;
            t.SetLocalEulerAngles(euler);
            break;
    }
    if (Animator* a = animator.Get()) a->Play("hand_swipe");
}

void SwipeHandHint::Finished() {
    // Leaves the animator alone, unlike Stop, which also sends it to Idle.
    isAnimating = false;
}

void SwipeHandHint::Stop() {
    isAnimating = false;
    if (Animator* a = animator.Get()) a->Play("Idle");
}

}  // namespace ss
