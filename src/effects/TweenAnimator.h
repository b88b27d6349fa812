#pragma once
// Base of views that play the tweener on their own node: forward to show, backward to hide, or stop
// in the end state.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Tweener;

class TweenAnimator : public Component {
    SS_COMPONENT(TweenAnimator)

    /// The tweener's duration in seconds (0 without one).
    float Duration() const;
    /// Plays the tweener forward.
    void StartTween();
    /// Plays it backward, towards its start state.
    void EndTween();
    /// Leaves the target in the end state, disables the tweener and re-arms it to play from the start.
    void StopTween();
    Tweener* GetTweener() const { return tweener.Get(); }

  protected:
    void Awake() override;

  private:
    Handle<Tweener> tweener;
};

}  // namespace ss
