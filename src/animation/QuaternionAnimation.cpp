/*
 * Blends two rotations along the arc between them and returns a unit quaternion.
 */
#include "animation/QuaternionAnimation.h"

#include <cmath>

namespace ss {

Quat QuaternionAnimation::SlerpUnclamped(Quat a, Quat b, float t) {
    float cosHalf = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosHalf < 0.0f) {  // the shorter way round
        // A quaternion and its negation are the same rotation, so flipping one changes only the
        // path.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosHalf = -cosHalf;
    }
    float wa;
    float wb;
    // For nearly equal rotations sinAngle approaches zero and the division below would break down;
    // plain linear weights are close enough there.
    if (cosHalf > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float angle = std::acos(cosHalf);
        const float sinAngle = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / sinAngle;
        wb = std::sin(t * angle) / sinAngle;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length > 0.0f) q = {q.x / length, q.y / length, q.z / length, q.w / length};
    return q;
}

}  // namespace ss
