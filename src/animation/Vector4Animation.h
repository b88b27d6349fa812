#pragma once

#include "animation/ValueAnimationBase.h"

namespace ss {

/// Moves a 4-component vector linearly along the eased progress: From + e · (To − From).
class Vector4Animation : public ValueAnimationBase<Vec4> {
  protected:
    Vec4 ValueAt(float e) const override { return From + _deltaValue * e; }
    void UpdateDelta() override { _deltaValue = To - From; }

  private:
    Vec4 _deltaValue{};
};

}  // namespace ss
