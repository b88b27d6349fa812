/*
 * Builds keyframe lists and evaluates them with cubic Hermite interpolation. The constructor and
 * AddKey both keep the keys sorted by time, and Evaluate relies on that order for its binary
 * search.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace ss {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    // The stable sort keeps keys of equal time in the given order, so two keys at one time make a
    // step from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

AnimationCurve AnimationCurve::Polyline(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> k;
    k.reserve(points.size());
    for (const auto& [t, v] : points) k.push_back({t, v, 0, 0});
    // Each segment's slope becomes the tangent at both of its ends, which makes the cubic a
    // straight line: (0, 0) to (2, 4) gives 2. Slopes are taken before the constructor sorts, so
    // the points must already be in time order.
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
        const float span = k[i + 1].time - k[i].time;
        const float slope = span > 0 ? (k[i + 1].value - k[i].value) / span : 0.0f;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(k));
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time strictly between the first and last key, so there is a key on
    // both sides.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Tangents are slopes per unit of time, so they are scaled by the span to fit s, which runs
    // from 0 to 1. Halfway through Linear() the weights are 0.5, 0.125, 0.5 and -0.125, giving
    // 0.125 + 0.5 - 0.125 = 0.5.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace ss
