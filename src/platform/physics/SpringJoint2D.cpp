/*
 * Keeps a Box2D distance joint in step with the component's settings. Enabling only enters the
 * component in the world; Sync makes the joint, compares the body and anchors it was made with to
 * the present ones, and rebuilds it when they differ. Disabling, or losing the connected body,
 * drops it.
 */
#include "platform/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include "platform/core/Node.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

constexpr float kU = PhysicsWorld2D::kUnitsPerMeter;

}  // namespace

SpringJoint2D::SpringJoint2D() = default;

void SpringJoint2D::RegisterType() {
    Reflection::Register<SpringJoint2D>("SpringJoint2D")
        .Member<float>("frequency", &SpringJoint2D::frequency)
        .Member<float>("dampingRatio", &SpringJoint2D::dampingRatio)
        .Member<float>("distance", &SpringJoint2D::distance)
        .Field<Vec2>(
            "connectedAnchor", [](const SpringJoint2D& j) { return j.ConnectedAnchor(); },
            [](SpringJoint2D& j, const Vec2& v) { j.SetConnectedAnchor(v); });
}

void SpringJoint2D::SetConnectedAnchor(Vec2 value) {
    connectedAnchor = value;
}

void SpringJoint2D::OnEnable() {
    PhysicsWorld2D::Instance().Add(*this);
    registered = true;
}

void SpringJoint2D::OnDisable() {
    DestroyJoint();
    if (PhysicsWorld2D* w = PhysicsWorld2D::Existing(); w && registered) w->Remove(*this);
    registered = false;
}

// Harmless after an earlier OnDisable: by then the joint is null and `registered` is false, so
// nothing is removed twice.
void SpringJoint2D::OnDestroy() {
    OnDisable();
}

Vec2 SpringJoint2D::OwnWorldAnchor() const {
    const Vec3 p = GetTransform().TransformPoint({anchor.x, anchor.y, 0});
    return {p.x, p.y};
}

void SpringJoint2D::Sync() {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    Rigidbody2D* other = connectedBody.Get();
    if (!world || !other || !other->Body() || !IsActiveAndEnabled()) {
        DestroyJoint();
        return;
    }
    Rigidbody2D* own = GetNode().GetComponent<Rigidbody2D>();
    // A spring pulls only what physics moves: between two bodies that follow their nodes it does nothing
    // (and the solver could not weigh it).
    const bool ownDynamic = own && own->Body() && own->GetBodyType() == Rigidbody2D::BodyType::Dynamic;
    if (other->GetBodyType() != Rigidbody2D::BodyType::Dynamic && !ownDynamic) {
        DestroyJoint();
        return;
    }
    const Vec2 at = OwnWorldAnchor();
    // A joint made for another anchor or body is made again; a fixed end follows its node.
    if (joint && (madeOn != other || !(madeWith == connectedAnchor) || (!own && !(madeAt == at))))
        DestroyJoint();
    if (joint) return;

    // With no body of its own this end is held by the world's ground body, and its anchor is the
    // node's world position in metres.
    b2Body* a = own && own->Body() ? own->Body() : &world->Ground();
    b2Body* b = other->Body();
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA =
        own && own->Body() ? b2Vec2(anchor.x / kU, anchor.y / kU) : b2Vec2(at.x / kU, at.y / kU);
    // The connected anchor is in the connected node's space; the body has no rotation of its own.
    const Vec3 scale = other->GetTransform().LossyScale();
    // The scale is applied by hand: an anchor x of 10 on a node scaled by 2 lies 20 units from the
    // body's origin, then divided by kU.
    def.localAnchorB = b2Vec2(connectedAnchor.x * scale.x / kU, connectedAnchor.y * scale.y / kU);
    def.length = distance / kU;
    // Wide limits leave the length to the spring; equal ones would make a rigid rod.
    def.minLength = 0;
    def.maxLength = FLT_MAX;
    // Stiffness depends on the bodies' masses: 2 kg against the ground at 2 Hz and ratio 0.5 gives
    // about 316 N/m and damping 25.
    b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, a, b);
    def.collideConnected = false;
    joint = world->Solver().CreateJoint(&def);
    // Box2D does not wake bodies for a new joint, so a sleeping one would ignore the pull.
    b->SetAwake(true);
    madeAt = at;
    madeWith = connectedAnchor;
    madeOn = other;
}

void SpringJoint2D::Forget(b2Joint* dropped) {
    if (joint != dropped) return;
    DestroyJoint();
}

void SpringJoint2D::DestroyJoint() {
    if (!joint) return;
    if (PhysicsWorld2D* w = PhysicsWorld2D::Existing()) w->Solver().DestroyJoint(joint);
    joint = nullptr;
    madeOn = nullptr;
}

}  // namespace ss
