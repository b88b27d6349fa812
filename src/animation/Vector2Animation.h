#pragma once

#include "animation/ValueAnimationBase.h"

namespace ss {

/// Moves a 2-component vector linearly along the eased progress: From + e · (To − From).
class Vector2Animation : public ValueAnimationBase<Vec2> {
  protected:
    Vec2 ValueAt(float e) const override { return From + _deltaValue * e; }
    void UpdateDelta() override { _deltaValue = To - From; }

  private:
    Vec2 _deltaValue{};
};

}  // namespace ss
