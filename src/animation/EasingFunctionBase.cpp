/*
 * Links an easing function's own shape to the operation its mode selects, through one shared table
 * built on first use.
 */
#include "animation/EasingFunctionBase.h"

namespace ss {

const std::map<EasingMode, EasingFunctionBase::ModeFunction>& EasingFunctionBase::ModesMap() {
    static const std::map<EasingMode, ModeFunction> modes = {
        {EasingMode::EaseIn, &EasingModes::EaseIn},
        {EasingMode::EaseOut, &EasingModes::EaseOut},
        {EasingMode::EaseInOut, &EasingModes::EaseInOut},
        {EasingMode::EaseOutIn, &EasingModes::EaseOutIn},
    };
    return modes;
}

float EasingFunctionBase::FunctionAndMode(float timeProgress) const {
    const auto& modes = ModesMap();
    const auto it = modes.find(easingMode);
    // A mode missing from the table, such as one cast from an integer, falls back to EaseIn.
    const ModeFunction mode = it != modes.end() ? it->second : &EasingModes::EaseIn;
    return mode(timeProgress, [this](float t) { return Function(t); });
}

}  // namespace ss
