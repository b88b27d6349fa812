#pragma once
// The four ways of turning an ease-in shape f on progress t (0..1).

#include <functional>

namespace ss {

class EasingModes {
  public:
    using Shape = std::function<float(float)>;

    /// f(t).
    static float EaseIn(float t, const Shape& f);
    /// 1 - f(1 - t).
    static float EaseOut(float t, const Shape& f);
    /// EaseIn over the first half, EaseOut over the second, each squeezed into half the range.
    static float EaseInOut(float t, const Shape& f);
    /// EaseOut over the first half, EaseIn over the second.
    static float EaseOutIn(float t, const Shape& f);
};

}  // namespace ss
