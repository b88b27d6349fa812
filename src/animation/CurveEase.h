#pragma once

#include "platform/anim/AnimationCurve.h"
#include "animation/EasingFunctionBase.h"

namespace ss {

/// A shape drawn as a keyframed curve, evaluated at t.
class CurveEase : public EasingFunctionBase {
  public:
    AnimationCurve Curve;

  protected:
    float Function(float t) const override { return Curve.Evaluate(t); }
};

}  // namespace ss
