/*
 * Holds the play cycle shared by the effects. Play settles a clash with a running play through
 * prevPlayChange, then BeginPlay counts the play in, starts the kind's own playing and leaves a
 * routine to count it out. Stop cancels those routines and clears the count, and disabling or
 * destroying goes through it too.
 */
#include "effects/Effect.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

// Waits `seconds` of scaled time, or one frame when the play's length is unknown (0 or less).
struct PlayWait {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept {
        if (seconds > 0) {
            WaitForSeconds{seconds}.await_suspend(h);
        } else {
            NextFrame{}.await_suspend(h);
        }
    }
    void await_resume() const noexcept {}
};

}  // namespace

Effect::Effect() = default;

void Effect::RegisterType() {
    Reflection::Register<Effect>("Effect")
        .Member<bool>("playOnAwake", &Effect::playOnAwake)
        .Member<bool>("isPlaying", &Effect::isPlaying)
        .Member<int>("playCount", &Effect::playCount)
        .Field<int>(
            "prevPlayChange", [](const Effect& e) { return static_cast<int>(e.prevPlayChange); },
            [](Effect& e, const int& v) { e.prevPlayChange = static_cast<PrevPlayChange>(v); })
        .Method("Play", [](Effect& e) { e.Play(); })
        .Method("Stop", [](Effect& e) { e.Stop(); });
}

void Effect::Awake() {
    CheckReferences();
    if (playOnAwake) Play();
}

void Effect::OnDestroy() {
    Stop();
}

void Effect::OnDisable() {
    Stop();
}

void Effect::Play() {
    Play(GetNode().Parent(), GetTransform().LocalPosition());
}

void Effect::Play(Node* parent, Vec3 where) {
    if (!GetNode().ActiveInHierarchy()) return;
    // Repeat lets plays overlap and the count grow. Continue drops the request while busy; in the
    // other cases Stop runs first, so the new play starts from a count of 0.
    if (prevPlayChange != PrevPlayChange::Repeat) {
        if (prevPlayChange == PrevPlayChange::Continue && isPlaying) return;
        Stop();
    }
    BeginPlay(parent, where);
}

void Effect::Stop() {
    // Routines must end along with the reset: one left waiting would later lower the count below 0
    // or count out a newer play.
    StopAllRoutines();
    playCount = 0;
    isPlaying = false;
}

void Effect::BeginPlay(Node* parent, Vec3 where) {
    isPlaying = true;
    playCount += 1;
    PlayEffect(parent, where);
    const float duration = Duration();
    // Continue relies on isPlaying lasting as long as the play. With no known length the flag
    // falls after one frame, so the mode is changed for later requests too.
    if (duration <= 0 && prevPlayChange == PrevPlayChange::Continue) {
        prevPlayChange = PrevPlayChange::Interrupt;
        Log::Warning(
            "'" + GetNode().Name() +
            "' Effect may not be 'Continue' due to unknown effect duration, switched to 'Interrupt'");
    }
    StartRoutine(PlayRoutine(duration));
}

void Effect::PlayEffect(Node* parent, Vec3 where) {
    // The parent changes before the kind plays because `where` is local to the new parent. A null
    // parent leaves the effect where it is.
    if (parent && parent != GetNode().Parent()) GetNode().SetParent(parent, true);
    PlayEffect(where);
}

void Effect::CountPlayEnded() {
    // With two overlapping plays the first end takes the count from 2 to 1 and isPlaying stays
    // true; the second makes it false.
    playCount -= 1;
    isPlaying = playCount > 0;
}

// The routine only waits, with one awaitable whichever the wait: clang 14's optimiser fails on a
// coroutine that suspends at one of two awaits chosen by a branch.
Routine Effect::PlayRoutine(float duration) {
    co_await PlayWait{duration};
    CountPlayEnded();
}

}  // namespace ss
