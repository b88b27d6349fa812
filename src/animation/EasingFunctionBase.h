#pragma once
// Base of the easing functions: an ease-in shape f(t) that the easing mode turns.

#include <map>

#include "animation/EasingMode.h"
#include "animation/EasingModes.h"

namespace ss {

class EasingFunctionBase {
  public:
    using ModeFunction = float (*)(float, const EasingModes::Shape&);

    virtual ~EasingFunctionBase() = default;

    EasingMode GetEasingMode() const { return easingMode; }
    void SetEasingMode(EasingMode mode) { easingMode = mode; }

    /// The shape on progress `timeProgress`, turned by this function's mode.
    float FunctionAndMode(float timeProgress) const;

    /// Each mode's operation of EasingModes.
    static const std::map<EasingMode, ModeFunction>& ModesMap();

  protected:
    /// The ease-in shape f(t).
    virtual float Function(float timeProgress) const = 0;

  private:
    EasingMode easingMode = EasingMode::EaseIn;
};

}  // namespace ss
