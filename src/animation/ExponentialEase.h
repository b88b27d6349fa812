#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// 2 to the power 10 * (t - 1), and exactly 0 at t = 0.
class ExponentialEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override {
        if (t == 0.0f) return 0.0f;
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    }
};

}  // namespace ss
