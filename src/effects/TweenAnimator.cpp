/*
 * Forwards show, hide and stop requests to the tweener that Awake finds on the same node. Before
 * Awake, or without a tweener, the requests do nothing.
 */
#include "effects/TweenAnimator.h"

#include "platform/core/Node.h"
#include "platform/widgets/Tweener.h"

namespace ss {

void TweenAnimator::Awake() {
    tweener = Handle<Tweener>(GetNode().GetComponent<Tweener>());
}

float TweenAnimator::Duration() const {
    return tweener ? tweener->duration : 0.0f;
}

void TweenAnimator::StartTween() {
    if (Tweener* t = tweener.Get()) t->PlayForward();
}

void TweenAnimator::EndTween() {
    if (Tweener* t = tweener.Get()) t->PlayReverse();
}

void TweenAnimator::StopTween() {
    Tweener* t = tweener.Get();
    if (!t) return;
    // Sampled at 1, the end, before the tweener is disabled and turned forward again.
    t->Sample(1, true);
    t->SetEnabled(false);
    t->SetDirection(true);
    t->ResetToBeginning();
}

}  // namespace ss
