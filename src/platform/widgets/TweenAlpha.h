#pragma once
// Tweens the alpha of the widget on the node, or of the panel when the node has no widget.

#include "platform/widgets/Tweener.h"

namespace ss {

class TweenAlpha : public Tweener {
    SS_COMPONENT(TweenAlpha)
    float from = 1;
    float to = 1;

  protected:
    void OnUpdate(float value, bool isFinished) override;
};

}  // namespace ss
