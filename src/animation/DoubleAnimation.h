#pragma once

#include "animation/ValueAnimationBase.h"

namespace ss {

/// Moves a single-precision float linearly along the eased progress: From + e · (To − From).
class DoubleAnimation : public ValueAnimationBase<float> {
  protected:
    float ValueAt(float e) const override { return From + _deltaValue * e; }
    void UpdateDelta() override { _deltaValue = To - From; }

  private:
    float _deltaValue{};
};

}  // namespace ss
