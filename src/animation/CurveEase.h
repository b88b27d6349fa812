#pragma once

#include "animation/EasingFunctionBase.h"
#include "platform/anim/AnimationCurve.h"

namespace ss {

/// A shape drawn as a keyframed curve, evaluated at t.
class CurveEase : public EasingFunctionBase {
  public:
    AnimationCurve Curve;

  protected:
    float Function(float t) const override { return Curve.Evaluate(t); }
};

}  // namespace ss
