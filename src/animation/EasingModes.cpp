/*
 * Turns an ease-in shape by mirroring it or joining two half-size copies.
 */
#include "animation/EasingModes.h"

namespace ss {

float EasingModes::EaseIn(float t, const Shape& f) {
    return f(t);
}

float EasingModes::EaseOut(float t, const Shape& f) {
    return 1.0f - f(1.0f - t);
}

// With f = t², t = 0.25 gives 0.125 and t = 0.75 gives 0.5 + 0.75 · 0.5 = 0.875.
float EasingModes::EaseInOut(float t, const Shape& f) {
    if (t < 0.5f) return EaseIn(2.0f * t, f) * 0.5f;
    return 0.5f + EaseOut((t - 0.5f) * 2.0f, f) * 0.5f;
}

float EasingModes::EaseOutIn(float t, const Shape& f) {
    if (t < 0.5f) return EaseOut(2.0f * t, f) * 0.5f;
    return 0.5f + EaseIn((t - 0.5f) * 2.0f, f) * 0.5f;
}

}  // namespace ss
