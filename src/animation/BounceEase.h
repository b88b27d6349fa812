/*
 * Supplies a bouncing ease-in shape, read backwards from a falling bounce, for the base class to
 * turn by its mode.
 */
#pragma once

#include "animation/EasingFunctionBase.h"

namespace ss {

/// Four parabolic arcs, each lower than the one before: 1 − b(1 − t).
class BounceEase : public EasingFunctionBase {
  protected:
    float Function(float t) const override { return 1.0f - Bounce(1.0f - t); }

  private:
    static float Bounce(float u) {
        constexpr float k = 7.5625f;
        if (u < 0.36363637f) return k * u * u;
        // At u = 0.5, d is about -0.0455 and the result about 0.7656, so Function(0.5) gives about
        // 0.2344.
        if (u < 0.72727275f) {
            const float d = u - 0.54545456f;
            return k * d * d + 0.75f;
        }
        if (static_cast<double>(u) < 0.90909091) {
            const float d = u - 0.8181818f;
            return k * d * d + 0.9375f;
        }
        const float d = u - 0.95454544f;
        return k * d * d + 0.984375f;
    }
};

}  // namespace ss
