/*
 * Replays an inner effect from a single routine that counts itself in and out, in place of the
 * timed count in Effect::BeginPlay, which would end after one frame because Duration is 0 here.
 */
#include "effects/LoopedEffect.h"

#include <string>

#include "effects/ComponentExtensions.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"

namespace ss {

LoopedEffect::LoopedEffect() = default;

void LoopedEffect::RegisterType() {
    Reflection::Register<LoopedEffect>("LoopedEffect")
        .Base("Effect")
        .Member<float>("loopDelay", &LoopedEffect::loopDelay);
}

void LoopedEffect::CheckReferences() {
    ComponentExtensions::Check(*this, "effect", static_cast<bool>(effect), LogLevel::Warning);
    if (!ComponentExtensions::Check(*this, "loopDelay", loopDelay >= 0, LogLevel::Warning)) loopDelay = 0;
}

void LoopedEffect::BeginPlay(Node* /*parent*/, Vec3 where) {
    StartRoutine(Loop(where));
}

Routine LoopedEffect::Loop(Vec3 where) {
    // Leaves before counting in, so a loop without an effect stays idle.
    if (!effect) co_return;
    isPlaying = true;
    playCount += 1;
    // The handle is read again each round, so the loop ends once the inner effect is destroyed.
    while (Effect* inner = effect.Get()) {
        inner->Play(&GetNode(), where);
        // A 2 second effect with a loopDelay of 0.5 restarts every 2.5 seconds. A sum of 0 would
        // spin without ever waiting, so the loop gives up below.
        const float t = inner->Duration() + loopDelay;
        if (t > 0) {
            co_await WaitForSeconds{t};
            continue;
        }
        Log::Warning("'" + GetNode().Name() + "' LoopedEffect failed to loop '" + inner->ToString() +
                     "' effect, switched to 'Interrupt'");
        prevPlayChange = PrevPlayChange::Interrupt;
        break;
    }
    CountPlayEnded();
}

void LoopedEffect::Stop() {
    // The loop's routine is cancelled first, so it cannot start the inner effect again.
    Effect::Stop();
    if (Effect* inner = effect.Get()) inner->Stop();
}

}  // namespace ss
