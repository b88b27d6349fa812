/*
 * Ties a node to a Box2D body that exists between enabling and disabling. In each fixed step the
 * world calls PushToSolver, runs the solver, then calls PullFromSolver; Interpolate later places
 * the node between the last two solver positions. The position last written to the node is
 * remembered, so that a move by other code can be told from the component's own.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/Node.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

// Lengths are divided by this on the way into the solver and multiplied on the way out: 250 units
// are 2.5 metres.
constexpr float kU = PhysicsWorld2D::kUnitsPerMeter;

b2BodyType ToSolver(Rigidbody2D::BodyType t) {
    switch (t) {
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

void Rigidbody2D::RegisterType() {
    Reflection::Register<Rigidbody2D>("Rigidbody2D")
        .Member<float>("mass", &Rigidbody2D::mass)
        .Member<float>("gravityScale", &Rigidbody2D::gravityScale)
        .Field<bool>(
            "isKinematic", [](const Rigidbody2D& r) { return r.IsKinematic(); },
            [](Rigidbody2D& r, const bool& v) { r.SetKinematic(v); });
}

void Rigidbody2D::SetBodyType(BodyType value) {
    if (bodyType == value) return;
    bodyType = value;
    if (!body) return;
    body->SetType(ToSolver(value));
    body->SetLinearVelocity(b2Vec2(0, 0));
    body->SetAwake(true);
    // Makes the next push place the body at the node again, whatever was written before the
    // change.
    hasWritten = false;
}

Vec2 Rigidbody2D::Velocity() const {
    if (!body) return {};
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x * kU, v.y * kU};
}

void Rigidbody2D::SetVelocity(Vec2 unitsPerSecond) {
    if (body) body->SetLinearVelocity(b2Vec2(unitsPerSecond.x / kU, unitsPerSecond.y / kU));
}

void Rigidbody2D::OnEnable() {
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    DestroyBody();
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::CreateBody() {
    if (body) return;
    PhysicsWorld2D& world = PhysicsWorld2D::Instance();
    const Vec3 p = GetTransform().Position();
    b2BodyDef def;
    def.type = ToSolver(bodyType);
    def.position.Set(p.x / kU, p.y / kU);
    def.fixedRotation = true;
    body = world.Solver().CreateBody(&def);
    b2MassData m;
    // A mass of zero or less counts as 1 kg here.
    m.mass = mass > 0 ? mass : 1;
    m.center.SetZero();
    m.I = 0;
    body->SetMassData(&m);
    hasWritten = false;
    world.Add(*this);
}

void Rigidbody2D::DestroyBody() {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    if (!world) return;
    b2Body* b = body;
    // The body pointer must still be set for this call, since the world uses it to find the
    // attached joints and make them forget theirs.
    world->Remove(*this);  // drops the joints on this body first
    body = nullptr;
    if (b) {
        // Removing the last body may have released the world (and its bodies) already.
        if (PhysicsWorld2D* still = PhysicsWorld2D::Existing()) still->Solver().DestroyBody(b);
    }
    // The first removal still counted this body in the solver. Now that it is destroyed, a second
    // one can release a world with only its ground body left.
    if (PhysicsWorld2D* still = PhysicsWorld2D::Existing()) still->Remove(*this);
}

void Rigidbody2D::PushToSolver() {
    if (!body) return;
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(linearDrag);
    if (bodyType == BodyType::Dynamic && mass > 0 && body->GetMass() != mass) {
        b2MassData m;
        m.mass = mass;
        m.center.SetZero();
        m.I = 0;
        body->SetMassData(&m);
    }
    const Vec3 p = GetTransform().Position();
    const Vec2 here{p.x, p.y};
    // Kinematic and static bodies follow their node; a dynamic one only when something else moved it.
    if (bodyType != BodyType::Dynamic || !hasWritten || !(here == written)) {
        body->SetTransform(b2Vec2(here.x / kU, here.y / kU), 0);
        if (bodyType != BodyType::Dynamic) body->SetLinearVelocity(b2Vec2(0, 0));
        after = here;  // moved from outside: no way between the old place and this one
    }
    // The last result becomes the start of the coming step; PullFromSolver then fills in its end.
    before = after;
}

void Rigidbody2D::PullFromSolver() {
    if (!body || bodyType != BodyType::Dynamic) return;
    const b2Vec2 s = body->GetPosition();
    Transform& t = GetTransform();
    const Vec3 p = t.Position();
    after = {s.x * kU, s.y * kU};
    t.SetPosition({after.x, after.y, p.z});
    // Read back, not assumed, because the comparisons with the written position are exact and
    // storing may round.
    const Vec3 now = t.Position();
    written = {now.x, now.y};
    hasWritten = true;
}

void Rigidbody2D::Interpolate(float fraction) {
    if (!body || bodyType != BodyType::Dynamic || !hasWritten) return;
    Transform& t = GetTransform();
    const Vec3 p = t.Position();
    if (!(Vec2{p.x, p.y} == written)) return;  // moved from outside since: the next step takes it from there
    // From 100 to 110, a fraction of 0.25 shows the node at 102.5. Only the node moves; the
    // solver's body is untouched.
    t.SetPosition(
        {before.x + (after.x - before.x) * fraction, before.y + (after.y - before.y) * fraction, p.z});
    const Vec3 now = t.Position();
    // Without this the next push would take the interpolated place for an outside move and set the
    // body back to it.
    written = {now.x, now.y};
}

}  // namespace ss
