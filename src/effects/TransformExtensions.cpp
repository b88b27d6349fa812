/*
 * Measures distances between world positions and writes whole placements. The Euler overloads
 * convert to a quaternion first, so both forms of a call end in the same setters. Global variants
 * mix spaces: position and rotation are world values, while scale stays relative to the parent.
 */
#include "effects/TransformExtensions.h"

namespace ss {

float TransformExtensions::GetDistanceTo(const Transform& transform, const Transform& other) {
    return Vec3::Distance(transform.Position(), other.Position());
}

float TransformExtensions::GetDistanceTo(const Transform& transform, Vec3 worldPoint) {
    return Vec3::Distance(transform.Position(), worldPoint);
}

void TransformExtensions::SetGlobal(Transform& transform, Vec3 position, Quat rotation, Vec3 scale) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Under a parent scaled by 2, a scale of 1 set here still shows the object at double size.
    transform.SetLocalScale(scale);
}

void TransformExtensions::SetGlobal(Transform& transform, Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    SetGlobal(transform, position, Quat::FromEuler(eulerAngles), scale);
}

void TransformExtensions::SetLocal(Transform& transform, Vec3 position, Quat rotation, Vec3 scale) {
    transform.SetLocal(position, rotation, scale);
}

void TransformExtensions::SetLocal(Transform& transform, Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    transform.SetLocal(position, Quat::FromEuler(eulerAngles), scale);
}

void TransformExtensions::ResetLocal(Transform& transform) {
    transform.ResetLocal();
}

// Moves the object to the world origin wherever its parent stands; ResetLocal would move it to the
// parent's origin instead.
void TransformExtensions::ResetGlobal(Transform& transform) {
    SetGlobal(transform, Vec3::Zero(), Quat::Identity(), Vec3::One());
}

}  // namespace ss
