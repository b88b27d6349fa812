#pragma once

#include <cmath>

#include "animation/EasingFunctionBase.h"

namespace ss {

/// t raised to Power. Power starts at 0, which gives 1 for every t until it is set.
class PowerEase : public EasingFunctionBase {
  public:
    float GetPower() const { return power; }
    void SetPower(float value) { power = value; }

  protected:
    float Function(float t) const override { return std::pow(t, power); }

  private:
    float power = 0.0f;
};

}  // namespace ss
