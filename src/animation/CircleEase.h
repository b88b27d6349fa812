#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// A quarter circle: 1 - sqrt(1 - t * t); not a number for t outside -1..1.
class CircleEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return 1.0f - std::sqrt(1.0f - t * t); }
};

}  // namespace ss
