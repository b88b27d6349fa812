#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// A quarter cosine wave: 1 - cos(t * pi / 2).
class SineEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return 1.0f - std::cos(t * 1.5707964f); }
};

}  // namespace ss
