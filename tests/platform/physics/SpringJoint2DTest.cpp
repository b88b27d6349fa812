#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"

namespace ss {
namespace {

class SpringJoint2DTest : public ::testing::Test {
  protected:
    Rigidbody2D& Body(Vec3 at) {
        body.GetTransform().SetPosition(at);
        Rigidbody2D& b = body.AddComponent<Rigidbody2D>();
        b.gravityScale = 0;
        return b;
    }
    SpringJoint2D& Spring(Rigidbody2D& to, float hz, float ratio) {
        SpringJoint2D& s = anchor.AddComponent<SpringJoint2D>();
        s.connectedBody = Handle<Rigidbody2D>(to);
        s.frequency = hz;
        s.dampingRatio = ratio;
        return s;
    }

    // The engine must be declared before the node references, since members are initialised in
    // declaration order and both nodes are created from it.
    Engine engine;
    Node& anchor = engine.CreateNode("Anchor");
    Node& body = engine.CreateNode("Body");
};

TEST_F(SpringJoint2DTest, DampedSpringPullsTheBodyHomeInItsFixedSteps) {
    Rigidbody2D& b = Body({300, 0, 0});
    Spring(b, 2, 1);
    // Taken as a starting point, so the check does not rely on the count beginning at zero.
    const long before = PhysicsWorld2D::Instance().StepCount();
    engine.StepFrames(60);  // 1 s: 50 fixed steps
    EXPECT_EQ(PhysicsWorld2D::Instance().StepCount() - before, 50);
    // Critically damped at 2 Hz: after one second within a few units, never past the anchor.
    EXPECT_LT(body.GetTransform().Position().x, 5);
    EXPECT_GT(body.GetTransform().Position().x, -1);
    engine.StepFrames(120);
    EXPECT_NEAR(body.GetTransform().Position().x, 0, 1);
}

TEST_F(SpringJoint2DTest, FrequencyGivesTheSpringsSwingWhateverTheMass) {
    std::vector<Node*> bodies;
    for (float mass : {1.0f, 5.0f}) {
        const float y = mass * 100;
        Node& n = engine.CreateNode("Body");
        n.GetTransform().SetPosition({200, y, 0});
        Rigidbody2D& b = n.AddComponent<Rigidbody2D>();
        b.gravityScale = 0;
        b.mass = mass;
        Node& a = engine.CreateNode("Anchor");
        a.GetTransform().SetPosition({0, y, 0});
        SpringJoint2D& s = a.AddComponent<SpringJoint2D>();
        s.connectedBody = Handle<Rigidbody2D>(b);
        s.frequency = 1;
        s.dampingRatio = 0;
        bodies.push_back(&n);
    }
    engine.StepFrames(12);  // 0.2 s: ten fixed steps
    // An undamped 1 Hz spring: x = 200 cos(2 pi t), give or take the solver's own damping. A node shows
    // its body between the last two steps, so one step behind: at 0.18 s.
    for (Node* n : bodies)
        EXPECT_NEAR(n->GetTransform().Position().x, 200 * std::cos(2 * 3.14159265f * 0.18f), 10);
}

// Steps come at 50 Hz and frames at 60 Hz: every frame shows a moving body a little further on, by the
// time the frame has taken, never standing still in a frame without a step.
TEST_F(SpringJoint2DTest, AMovingBodyAdvancesInEveryFrameBetweenSteps) {
    Rigidbody2D& b = Body({0, 0, 0});
    b.SetVelocity({120, 0});
    engine.StepFrames(3);
    float last = body.GetTransform().Position().x;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(1.0f / 60);
        const float x = body.GetTransform().Position().x;
        EXPECT_NEAR(x - last, 2, 0.05) << "frame " << frame;  // 120 units per second, 60 frames
        last = x;
    }
    // A node moved from outside between steps is taken from there.
    body.GetTransform().SetPosition({-500, 0, 0});
    engine.Step(1.0f / 60);
    EXPECT_NEAR(body.GetTransform().Position().x, -500, 3);
}

TEST_F(SpringJoint2DTest, KinematicBodyFollowsItsNodeAndDisabledSpringLetsGo) {
    Rigidbody2D& b = Body({100, 0, 0});
    SpringJoint2D& s = Spring(b, 2, 1);
    b.SetKinematic(true);
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().x, 100);
    // While the body is kinematic the node leads: the new position has to survive the steps,
    // neither overwritten by physics nor pulled in by the spring.
    body.GetTransform().SetPosition({250, 0, 0});
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().x, 250);
    // No step runs between these two calls, so the body becomes dynamic with the spring already
    // off. With no gravity either, nothing moves it from 250.
    s.SetEnabled(false);
    b.SetKinematic(false);
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().x, 250);
    EXPECT_EQ(s.Joint(), nullptr);
}

TEST_F(SpringJoint2DTest, WorldGoesWithItsLastBody) {
    Rigidbody2D& b = Body({0, 0, 0});
    Spring(b, 2, 1);
    engine.StepFrames(2);
    engine.DestroyImmediate(anchor);
    engine.DestroyImmediate(body);
    EXPECT_EQ(PhysicsWorld2D::Existing(), nullptr);
}

}  // namespace
}  // namespace ss
