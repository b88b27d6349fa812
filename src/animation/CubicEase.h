/*
 * Supplies a cubic ease-in shape for the base class to turn.
 */
#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// t cubed.
class CubicEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return t * t * t; }
};

}  // namespace ss
