#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// t to the fourth.
class QuarticEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return t * t * t * t; }
};

}  // namespace ss
