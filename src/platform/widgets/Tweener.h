#pragma once
// Base of the tweeners: drives a factor from 0 to 1 (or back) over `duration` seconds of scaled time
// after `delay`, eases it by `method`, and applies it through Sample. Being enabled is being played:
// a tweener plays while enabled and a Once tweener disables itself when it reaches its end, raising
// `onFinished`. PlayForward/PlayReverse enable it in a direction.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

class Tweener : public Component {
    SS_COMPONENT(Tweener)
    Tweener();

    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    enum class Style { Once, Loop, PingPong };

    Method method = Method::Linear;
    Style style = Style::Once;
    /// Seconds; 0 jumps to the end at the first update.
    float duration = 1;
    /// Seconds of waiting before the first play (again after ResetToBeginning).
    float delay = 0;
    bool ignoreTimeScale = false;
    /// Raised when a Once tweener reaches its end (in either direction).
    Event<> onFinished;

    float Factor() const { return factor; }
    /// True while playing forward (towards 1).
    bool Forward() const { return amountPerDelta >= 0; }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Sets the direction without starting to play.
    void SetDirection(bool forward);
    /// Moves the factor to the start of the current direction and re-arms the delay. Leaves the target
    /// as it is (Sample to move it).
    void ResetToBeginning();
    /// Applies `factor` (0..1, eased by `method`) to the target.
    void Sample(float factor, bool isFinished);
    /// The eased value for a factor.
    float Ease(float factor) const;

  protected:
    void Update() override;
    /// Applies an eased value (0 = from, 1 = to).
    virtual void OnUpdate(float /*value*/, bool /*isFinished*/) {}

  private:
    float factor = 0;
    float amountPerDelta = 1;  // sign: direction
    bool started = false;
    double startTime = 0;
};

}  // namespace ss
