/*
 * Stores only local values and derives world values on demand by walking up the parents, so
 * nothing cached can go stale when an ancestor moves. The world setters convert into the parent's
 * space and go through the local setters, which tell the engine that the scene changed.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace ss {

Transform* Transform::Parent() const {
    Node* p = node.Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition = p;
    Engine::MarkSceneChanged();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation = q;
    Engine::MarkSceneChanged();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale = s;
    Engine::MarkSceneChanged();
}

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    Engine::MarkSceneChanged();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale first, then rotation, then translation; InverseTransformPoint undoes them in the
    // opposite order.
    Vec3 p = localRotation.Rotate(local.Scaled(localScale)) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // The ancestors are undone first, which brings the point into the parent's space.
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = localRotation.Inverse().Rotate(p - localPosition);
    // An axis scaled to 0 cannot be inverted, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = Parent();
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale().Scaled(localScale) : localScale;
}

}  // namespace ss
