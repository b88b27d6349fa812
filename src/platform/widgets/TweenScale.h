#pragma once
// Tweens the node's local scale from `from` to `to`.

#include "platform/core/Math.h"
#include "platform/widgets/Tweener.h"

namespace ss {

class TweenScale : public Tweener {
    SS_COMPONENT(TweenScale)
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

  protected:
    void OnUpdate(float value, bool isFinished) override;
};

}  // namespace ss
