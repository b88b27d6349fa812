#pragma once
// Tweens the colour of the widget on the node.

#include "platform/core/Math.h"
#include "platform/widgets/Tweener.h"

namespace ss {

class TweenColor : public Tweener {
    SS_COMPONENT(TweenColor)
    Color from = Color::White();
    Color to = Color::White();

  protected:
    void OnUpdate(float value, bool isFinished) override;
};

}  // namespace ss
