#pragma once
// Placement of a node: local position, rotation and scale, with world values derived through the parents.

#include "platform/core/Math.h"

namespace ss {

class Node;

class Transform {
  public:
    explicit Transform(Node& owner) : node(owner) {}

    Node& GetNode() const { return node; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat q);
    /// Euler angles in degrees.
    Vec3 LocalEulerAngles() const { return localRotation.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    /// World scale, ignoring any shear from rotated parents.
    Vec3 LossyScale() const;

    /// A local point of this transform in world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Local values, all at once, without notifying three times.
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);
    void ResetLocal() { SetLocal(Vec3::Zero(), Quat::Identity(), Vec3::One()); }

  private:
    Node& node;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();
};

}  // namespace ss
