#pragma once
// A curve as a value: keys (time, value and the slopes arriving at and leaving each key) joined by cubic
// Hermite segments. The form in which a curve travels through the reflection registry.

#include <vector>

namespace ss {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr bool operator==(const CurveKey&) const = default;
};

struct Curve {
    /// Sorted by time.
    std::vector<CurveKey> keys;
    bool operator==(const Curve&) const = default;

    /// The value at `time`: 0 without keys, the first or last key's value outside their times.
    float Evaluate(float time) const {
        if (keys.empty()) return 0;
        if (time <= keys.front().time) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        std::size_t i = 1;
        while (keys[i].time < time) ++i;
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        const float span = b.time - a.time;
        if (span <= 0) return b.value;
        const float t = (time - a.time) / span;
        const float t2 = t * t;
        const float t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
               (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
    }
};

}  // namespace ss
