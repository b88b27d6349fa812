#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// A decaying oscillation with period 0.3 and phase 0.075 (a quarter period); exactly 1 at t = 1.
class ElasticEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override {
        if (t == 1.0f) return 1.0f;
        return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - 0.075f) * 6.2831855f / 0.3f);
    }
};

}  // namespace ss
