#include "platform/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"

namespace ss {
namespace {

std::unique_ptr<PhysicsWorld2D>& Slot() {
    static std::unique_ptr<PhysicsWorld2D> world;
    return world;
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new PhysicsWorld2D());
    return *slot;
}

PhysicsWorld2D* PhysicsWorld2D::Existing() {
    return Slot().get();
}

PhysicsWorld2D::PhysicsWorld2D() : world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // A spring near its rest moves slowly: bodies never sleep, so it always finishes its pull.
    world->SetAllowSleeping(false);
    b2BodyDef def;
    ground = world->CreateBody(&def);
    engine = Engine::Current();
    if (engine) {
        fixedListener = engine->FixedStage.Add([this] { Step(0.02f); });
        // Frames come at another rate than steps: between two steps a moving body is shown on its way.
        frameListener = engine->AfterFixedStage.Add([this] { Interpolate(Time::FixedFraction()); });
    }
}

PhysicsWorld2D::~PhysicsWorld2D() {
    if (engine && Engine::Current() == engine) {
        engine->FixedStage.Remove(fixedListener);
        engine->AfterFixedStage.Remove(frameListener);
    }
}

void PhysicsWorld2D::Step(float seconds) {
    world->SetGravity(b2Vec2(gravity.x, gravity.y));
    // Copies: a component may go while the world is walked.
    const std::vector<Rigidbody2D*> b = bodies;
    for (Rigidbody2D* body : b) body->PushToSolver();
    const std::vector<SpringJoint2D*> j = joints;
    for (SpringJoint2D* joint : j) joint->Sync();
    // 8 velocity and 3 position iterations.
    world->Step(seconds, 8, 3);
    for (Rigidbody2D* body : bodies) body->PullFromSolver();
    ++steps;
}

void PhysicsWorld2D::Interpolate(float fraction) {
    const std::vector<Rigidbody2D*> b = bodies;
    for (Rigidbody2D* body : b) body->Interpolate(fraction);
}

void PhysicsWorld2D::Add(Rigidbody2D& body) {
    if (std::find(bodies.begin(), bodies.end(), &body) == bodies.end()) bodies.push_back(&body);
}

void PhysicsWorld2D::Remove(Rigidbody2D& body) {
    // Box2D destroys a body's joints along with it, so springs attached at either end must drop
    // their pointers first.
    if (b2Body* b = body.Body()) {
        for (SpringJoint2D* joint : joints)
            if (b2Joint* j = joint->Joint(); j && (j->GetBodyA() == b || j->GetBodyB() == b))
                joint->Forget(j);
    }
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
    ReleaseIfEmpty();
}

void PhysicsWorld2D::Add(SpringJoint2D& joint) {
    if (std::find(joints.begin(), joints.end(), &joint) == joints.end()) joints.push_back(&joint);
}

void PhysicsWorld2D::Remove(SpringJoint2D& joint) {
    joints.erase(std::remove(joints.begin(), joints.end(), &joint), joints.end());
    ReleaseIfEmpty();
}

// May delete this object, so callers must touch no member afterwards. A body's first `Remove`
// still counts its solver body beside the ground; the second, after destruction, finds just the
// ground and releases the world.
void PhysicsWorld2D::ReleaseIfEmpty() {
    // Bodies still hold solver objects until they have removed themselves.
    if (bodies.empty() && joints.empty() && world->GetBodyCount() <= 1) Slot().reset();
}

}  // namespace ss
