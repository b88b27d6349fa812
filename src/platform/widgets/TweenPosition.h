#pragma once
// Tweens the node's local position from `from` to `to`.

#include "platform/core/Math.h"
#include "platform/widgets/Tweener.h"

namespace ss {

class TweenPosition : public Tweener {
    SS_COMPONENT(TweenPosition)
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};
    /// Adds (or reuses) a TweenPosition on the node and plays it from the current position to `position`.
    static TweenPosition& Begin(Node& node, float duration, Vec3 position);

  protected:
    void OnUpdate(float value, bool isFinished) override;
};

}  // namespace ss
