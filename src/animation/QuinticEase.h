#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// t to the fifth.
class QuinticEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return t * t * t * t * t; }
};

}  // namespace ss
