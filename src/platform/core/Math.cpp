/*
 * Implements the quaternion maths: conversion to and from Euler angles, composition and rotating a
 * vector. Both conversions use the same axis order, so they must change together.
 */
#include "platform/core/Math.h"

namespace ss {

Quat Quat::FromEuler(Vec3 degrees) {
    // Rotation order z, x, y (roll, pitch, yaw), composed as q = qy * qx * qz.
    const float hx = degrees.x * kDegToRad * 0.5f, hy = degrees.y * kDegToRad * 0.5f,
                hz = degrees.z * kDegToRad * 0.5f;
    const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vec3 Quat::ToEuler() const {
    // Inverse of FromEuler (z, x, y order), in degrees within [0, 360).
    const float sinX = 2 * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis, so roll
    // becomes 0 and yaw takes the whole turn: (90, 30, 10) returns about (90, 20, 0).
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(3.14159265f / 2, sinX);
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    }
    auto wrap = [](float rad) {
        float d = rad / kDegToRad;
        while (d < 0) d += 360;
        while (d >= 360) d -= 360;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

// The right-hand operand is applied first.
Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
    const Quat p{v.x, v.y, v.z, 0};
    // Inverse only negates x, y and z, so this needs a unit quaternion to keep the length.
    const Quat r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

}  // namespace ss
