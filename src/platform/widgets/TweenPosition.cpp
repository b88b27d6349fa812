/*
 * Interpolates the local position linearly on each sample; Begin sets up and starts such a move in
 * one call.
 */
#include "platform/widgets/TweenPosition.h"

#include "platform/core/Node.h"

namespace ss {

void TweenPosition::OnUpdate(float v, bool) {
    GetTransform().SetLocalPosition(from + (to - from) * v);
}

TweenPosition& TweenPosition::Begin(Node& node, float duration, Vec3 position) {
    TweenPosition* t = node.GetComponent<TweenPosition>();
    if (!t) {
        t = &node.AddComponent<TweenPosition>();
        t->SetEnabled(false);
    }
    t->from = node.GetTransform().LocalPosition();
    t->to = position;
    t->duration = duration;
    t->PlayForward();
    // Must follow PlayForward, since the starting factor depends on the direction: a reused
    // tweener last played in reverse would start at 1.
    t->ResetToBeginning();
    return *t;
}

}  // namespace ss
