#pragma once

#include "animation/ValueAnimationBase.h"

namespace ss {

/// Moves a 3-component vector linearly along the eased progress: From + e · (To − From).
class Vector3Animation : public ValueAnimationBase<Vec3> {
  protected:
    Vec3 ValueAt(float e) const override { return From + _deltaValue * e; }
    void UpdateDelta() override { _deltaValue = To - From; }

  private:
    Vec3 _deltaValue{};
};

}  // namespace ss
