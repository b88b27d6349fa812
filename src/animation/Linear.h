#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// The identity shape, the default of every animation.
class Linear : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return t; }
};

}  // namespace ss
