#pragma once
// A keyframed curve: values at times, joined by cubic Hermite segments with each key's tangents.

#include <utility>
#include <vector>

namespace ss {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    /// Straight segments through the points (time, value), in time order.
    static AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points);
    /// The same value at every time.
    static AnimationCurve Constant(float value);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }

    /// The value at `time`: 0 without keys, the first or last key's value outside their times.
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys;
};

}  // namespace ss
