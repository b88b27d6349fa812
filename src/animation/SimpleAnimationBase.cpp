/*
 * Keeps an animation's clock: InitAnimation loads it from the settings, and OnTick moves it on and
 * reports values.
 */
#include "animation/SimpleAnimationBase.h"

#include "animation/Linear.h"

namespace ss {

SimpleAnimationBase::SimpleAnimationBase() : easingFunction(std::make_shared<Linear>()) {}

void SimpleAnimationBase::InitAnimation() {
    _durationSec = Duration.count();
    _timeStateSec = BeginTime.count();
}

void SimpleAnimationBase::OnTick(float timeDelta) {
    _timeStateSec += timeDelta;
    // With BeginTime at -0.5, nothing is reported for the first half second.
    if (_timeStateSec < 0.0f) return;
    if (!Tick.HasListeners()) return;
    Tick.Invoke(InternalTick());
}

}  // namespace ss
