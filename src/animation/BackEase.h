#pragma once

#include "animation/EasingFunctionBase.h"

namespace ss {

/// Pulls back below 0 before rising: t² · ((Amplitude + 1) · t − Amplitude).
class BackEase : public EasingFunctionBase {
  public:
    float Amplitude = 1.70158f;

  protected:
    float Function(float t) const override { return t * t * ((Amplitude + 1.0f) * t - Amplitude); }
};

}  // namespace ss
