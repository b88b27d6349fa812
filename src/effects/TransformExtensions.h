#pragma once
// Operations on transforms: distances between world positions and setting or resetting all placement
// values at once. Rotations as Euler angles are in degrees.

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace ss {

class TransformExtensions {
  public:
    /// World-space straight-line distance between the two world positions.
    static float GetDistanceTo(const Transform& transform, const Transform& other);
    static float GetDistanceTo(const Transform& transform, Vec3 worldPoint);

    /// World position, world rotation and local scale (there is no world scale to set).
    static void SetGlobal(Transform& transform, Vec3 position, Quat rotation, Vec3 scale);
    static void SetGlobal(Transform& transform, Vec3 position, Vec3 eulerAngles, Vec3 scale);
    static void SetLocal(Transform& transform, Vec3 position, Quat rotation, Vec3 scale);
    static void SetLocal(Transform& transform, Vec3 position, Vec3 eulerAngles, Vec3 scale);

    /// Local position zero, local rotation identity, local scale one.
    static void ResetLocal(Transform& transform);
    /// World position zero, world rotation identity, local scale one.
    static void ResetGlobal(Transform& transform);
};

}  // namespace ss
