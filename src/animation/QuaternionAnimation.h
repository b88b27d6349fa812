#pragma once

#include "animation/ValueAnimationBase.h"

namespace ss {

/// Turns a rotation by spherical interpolation from From to To at the eased progress, not clamped:
/// progress outside 0..1 (BackEase, ElasticEase) rotates past the ends.
class QuaternionAnimation : public ValueAnimationBase<Quat> {
  public:
    static Quat SlerpUnclamped(Quat a, Quat b, float t);

  protected:
    Quat ValueAt(float e) const override { return SlerpUnclamped(From, To, e); }
};

}  // namespace ss
