#pragma once
// The pass logic shared by the typed animations: the end value once per pass, the turn of AutoReverse,
// and the eased value in between.

#include <utility>

#include "animation/SimpleAnimationBase.h"

namespace ss {

template <class T>
class ValueAnimationBase : public SimpleAnimationBase {
  public:
    T From{};
    T To{};

    void InitAnimation() override {
        SimpleAnimationBase::InitAnimation();
        UpdateDelta();
        IsEnabled = !(_durationSec < _timeStateSec);
    }

  protected:
    /// The value at eased progress `e`.
    virtual T ValueAt(float e) const = 0;
    /// Recomputes the cached To - From, where the kind keeps one.
    virtual void UpdateDelta() {}

    AnimationValue InternalTick() override {
        if (_durationSec <= _timeStateSec) {
            const T end = To;
            if (AutoReverse) {
                std::swap(From, To);
                InitAnimation();
                if (!RepeatForever) AutoReverse = false;
            } else {
                _timeStateSec = 0;
                IsEnabled = false;
            }
            return end;
        }
        const float t = _timeStateSec / _durationSec;
        return ValueAt(EasingFunction()->FunctionAndMode(t));
    }
};

}  // namespace ss
