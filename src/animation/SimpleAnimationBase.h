#pragma once
// Base of the animations: one value moved from From to To over Duration, shaped by an easing function
// and reported to the Tick listeners. Holds no reference to what it moves.

#include <chrono>
#include <memory>

#include "animation/AnimationValue.h"
#include "animation/EasingFunctionBase.h"
#include "platform/core/Event.h"

namespace ss {

/// Time spans of animations: seconds as float. Integer durations convert implicitly
/// (`anim.Duration = std::chrono::milliseconds(300)`).
using TimeSpan = std::chrono::duration<float>;

class SimpleAnimationBase {
  public:
    SimpleAnimationBase();
    virtual ~SimpleAnimationBase() = default;
    SimpleAnimationBase(const SimpleAnimationBase&) = delete;
    SimpleAnimationBase& operator=(const SimpleAnimationBase&) = delete;

    TimeSpan Duration{0};
    /// Negative: a delay before the first value. Positive: the pass starts part-way. Beyond Duration:
    /// the animation stays disabled.
    TimeSpan BeginTime{0};
    /// One pass forward and one back; with RepeatForever, back and forth until stopped.
    bool AutoReverse = false;
    bool RepeatForever = false;
    bool IsEnabled = false;

    /// A Linear ease in mode EaseIn at construction.
    const std::shared_ptr<EasingFunctionBase>& EasingFunction() const { return easingFunction; }
    void SetEasingFunction(std::shared_ptr<EasingFunctionBase> function) {
        easingFunction = std::move(function);
    }

    /// Receives each new value. Without a listener the animation computes nothing and never ends.
    Event<const AnimationValue&> Tick;

    /// Duration and elapsed time from the settings; the typed animations also recompute their delta and
    /// IsEnabled.
    virtual void InitAnimation();
    /// Advances the elapsed time by `timeDelta` seconds and reports the new value unless still waiting.
    void OnTick(float timeDelta);

  protected:
    virtual AnimationValue InternalTick() = 0;

    float _durationSec = 0;
    float _timeStateSec = 0;

  private:
    std::shared_ptr<EasingFunctionBase> easingFunction;
};

}  // namespace ss
