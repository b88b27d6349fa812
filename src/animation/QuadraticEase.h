/*
 * Supplies the squared easing curve: at t = 0.5 it gives 0.25.
 */
#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// t squared.
class QuadraticEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return t * t; }
};

}  // namespace ss
