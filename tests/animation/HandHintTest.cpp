/*
 * Plays the tap, swipe and drag hints in a stepped engine and checks where the hand and the
 * dragged object stand, which animator state runs and which callbacks fire. Each test gets its
 * hints from the fixture's factory, sets them up with Init, starts them with Play and moves time
 * on with Wait. Travel is read from the hint's parent node, while mirroring, rotation and the
 * animator are read from the hint's own node.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "animation/DragHandHint.h"
#include "animation/HandHintFactory.h"
#include "animation/HandHintTemplates.h"
#include "animation/SwipeHandHint.h"
#include "animation/TapHandHint.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "resources/SpriteMetaReader.h"

namespace ss {
namespace {

using Seconds = std::chrono::duration<float>;

class HandHintTest : public ::testing::Test {
  protected:
    HandHintTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
        factory.HintsTemplates = {&HandHintTemplates::Tap(), &HandHintTemplates::Swipe(),
                                  &HandHintTemplates::Drag()};
    }
    ~HandHintTest() override {
        // The factory node goes first, taking the hints under it along, so none of them is alive
        // when the asset store is emptied. The engine is a member and still exists here.
        engine.DestroyImmediate(factoryNode);
        AssetStore::Clear();
        Resources::Reset();
    }
    // Converts seconds to frames at 60 per second. Adding 0.5 rounds to the nearest frame: 0.7 s
    // gives 42 frames even when the float product falls just below 42, where plain truncation
    // would give 41.
    void Wait(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static Vec3 World(const Node& n) { return n.GetTransform().Position(); }
    // Needs a hint whose node has a parent, as those made by the factory do; the pointer is not
    // checked.
    static Node& Root(const HandHintBase& h) { return *h.GetNode().Parent(); }
    static const Animator& AnimatorOf(const HandHintBase& h) { return *h.GetNode().GetComponent<Animator>(); }

    // The order of these members matters: the engine creates the node and the node creates the
    // component, all before the constructor body fills in the templates.
    Engine engine;
    Node& factoryNode = engine.CreateNode("Hints");
    HandHintFactory& factory = factoryNode.AddComponent<HandHintFactory>();
};

TEST_F(HandHintTest, FactoryMakesTheRequestedKindUnderItselfAtLocalZero) {
    // Moved off the origin so that a local zero position cannot be mistaken for a world zero.
    factoryNode.GetTransform().SetPosition({50, 60, 0});
    DragHandHint* drag = factory.CreateHint<DragHandHint>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(Root(*drag).Parent(), &factoryNode);
    EXPECT_EQ(Root(*drag).GetTransform().LocalPosition(), Vec3::Zero());
    EXPECT_NE(factory.CreateHint<TapHandHint>(), nullptr);
    // A factory without templates answers null for a kind it cannot make.
    HandHintFactory& empty = engine.CreateNode("None").AddComponent<HandHintFactory>();
    EXPECT_EQ(empty.CreateHint<SwipeHandHint>(), nullptr);
}

TEST_F(HandHintTest, TapAppearsTravelsToItsTargetObjectAndTaps) {
    Node& target = engine.CreateNode("Button");
    target.GetTransform().SetPosition({300, -100, 0});
    TapHandHint& tap = *factory.CreateHint<TapHandHint>();
    tap.Init({-200, 0}, {999, 999}, Seconds(0.5f));
    tap.TargetObject = Handle<Node>(target);
    tap.Play();
    EXPECT_TRUE(tap.IsAnimating());
    EXPECT_EQ(AnimatorOf(tap).CurrentState(), "hand_Appears");
    EXPECT_EQ(World(Root(tap)), Vec3(-200, 0, 0));
    // The appear clip takes 0.4 s, which leaves 0.3 s of the 0.5 s travel: x must lie strictly
    // between -200 and 300.
    Wait(0.4f + 0.3f);  // appeared, part-way there
    EXPECT_GT(World(Root(tap)).x, -200);
    EXPECT_LT(World(Root(tap)).x, 300);
    // Now 1.0 s in total, 0.1 s past the end of the travel at 0.9 s.
    Wait(0.3f);
    EXPECT_EQ(World(Root(tap)), Vec3(300, -100, 0));  // the node's place, not the Init target
    EXPECT_EQ(AnimatorOf(tap).CurrentState(), "hand_Taps");
    EXPECT_TRUE(tap.IsAnimating());
    // The taps end by themselves; no Stop is needed for IsAnimating to turn false.
    Wait(1.1f);
    EXPECT_FALSE(tap.IsAnimating());
}

// Play while the hand travels starts again from the start point: the old travel neither moves the hand
// on nor ends the new play, and the new travel arrives after its full time.
TEST_F(HandHintTest, PlayDuringTheTravelStartsAgainFromTheStart) {
    Node& ball = engine.CreateNode("Ball");
    TapHandHint& tap = *factory.CreateHint<TapHandHint>();
    tap.Init({-200, 0}, {300, 0}, Seconds(0.5f));
    DragHandHint& drag = *factory.CreateHint<DragHandHint>();
    drag.Init({0, 0}, {400, 0}, Seconds(0.5f), &ball, false);
    struct Case {
        const char* name;
        HandHintBase& hint;
        Vec3 start, end;
        float appear;  // the appear or press clip before the travel
    };
    for (const Case& c : {Case{"tap", tap, {-200, 0, 0}, {300, 0, 0}, 0.4f},
                          Case{"drag", drag, {0, 0, 0}, {400, 0, 0}, 0.5f}}) {
        SCOPED_TRACE(c.name);
        c.hint.Play();
        // Stops halfway through the 0.5 s travel, so the second Play interrupts a moving hand.
        Wait(c.appear + 0.25f);
        ASSERT_GT(World(Root(c.hint)).x, c.start.x);  // on its way
        c.hint.Play();
        // Still inside the new appear or press clip, where the hand must wait at the start. A
        // surviving old travel would already have carried it on.
        Wait(0.1f);
        EXPECT_EQ(World(Root(c.hint)), c.start);
        // Takes off the 0.1 s already waited, so both cases land 0.25 s into the new travel. For
        // the tap this is 0.4 + 0.25 - 0.1 = 0.55 s.
        Wait(c.appear + 0.25f - 0.1f);
        EXPECT_GT(World(Root(c.hint)).x, c.start.x);  // the new travel runs
        EXPECT_LT(World(Root(c.hint)).x, c.end.x);
        // Brings the new travel to 0.55 s, just past its full 0.5 s.
        Wait(0.3f);
        EXPECT_EQ(World(Root(c.hint)), c.end);
        c.hint.Stop();
    }
}

TEST_F(HandHintTest, SwipeTurnsOrMirrorsTheHandForEachDirectionFromAFreshStart) {
    SwipeHandHint& swipe = *factory.CreateHint<SwipeHandHint>();
    Transform& hand = swipe.GetTransform();
    swipe.Init({10, 20}, SwipeDirection::RightToLeft);
    swipe.Play();
    EXPECT_EQ(hand.LocalScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(AnimatorOf(swipe).CurrentState(), "hand_swipe");
    // Only the field changes between plays, so each Play has to apply the direction anew without
    // another Init.
    swipe.Direction = SwipeDirection::LeftToRight;
    swipe.Play();
    EXPECT_EQ(hand.LocalScale(), Vec3::One());  // unmirrored the second time
    swipe.Direction = SwipeDirection::BottomToTop;
    swipe.Play();
    EXPECT_NEAR(hand.LocalEulerAngles().z, 90, 1e-3);
    swipe.Direction = SwipeDirection::TopToBottom;
    swipe.Play();
    // The angle may read as 270 or as -90; the remainder by 360 turns both into -90.
    EXPECT_NEAR(std::remainder(hand.LocalEulerAngles().z, 360.0f), -90, 1e-3);
    Wait(1.5f);
    EXPECT_FALSE(swipe.IsAnimating());
    EXPECT_EQ(AnimatorOf(swipe).CurrentState(), "Idle");
}

TEST_F(HandHintTest, DragCarriesTheObjectAndLetsItGlideBackWhileTheHandStays) {
    Node& ball = engine.CreateNode("Ball");
    DragHandHint& drag = *factory.CreateHint<DragHandHint>();
    int pressed = 0, unpressed = 0;
    drag.Onpressed = [&] { ++pressed; };
    drag.Unpressed = [&] { ++unpressed; };
    // The last pair offsets the hand from the object: the hand runs from (10, -20) to (410, -20)
    // while the ball goes from 0 to 400.
    drag.Init({0, 0}, {400, 0}, Seconds(0.5f), &ball, true, Seconds(0.5f), {10, -20});
    drag.Play();
    EXPECT_EQ(World(Root(drag)), Vec3(10, -20, 0));
    Wait(0.5f + 0.55f);  // the press clip, then the travel
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(World(Root(drag)), Vec3(410, -20, 0));
    // Outlasts the 0.5 s glide back, which starts once the travel has ended.
    Wait(0.6f);
    EXPECT_EQ(World(ball), Vec3(0, 0, 0));            // back at the start
    EXPECT_EQ(World(Root(drag)), Vec3(410, -20, 0));  // the hand stayed where it let go
    EXPECT_EQ(unpressed, 1);
    EXPECT_FALSE(drag.IsAnimating());
}

TEST_F(HandHintTest, ShortestDragNeverMovesTheObjectBack) {
    Node& ball = engine.CreateNode("Ball");
    DragHandHint& drag = *factory.CreateHint<DragHandHint>();
    // The arguments after the object are left out, and by default the object is not returned.
    drag.Init({0, 0}, {200, 100}, Seconds(0.4f), &ball);
    drag.Play();
    // Press and travel need about 0.9 s, so a glide back would have shown well within these 2 s.
    Wait(2);
    EXPECT_EQ(World(ball), Vec3(200, 100, 0));
}

TEST_F(HandHintTest, StopDuringTheTravelLeavesTheObjectWhereItIsAndReportsOnce) {
    Node& ball = engine.CreateNode("Ball");
    DragHandHint& drag = *factory.CreateHint<DragHandHint>();
    int stopped = 0;
    drag.Stopped = [&] { ++stopped; };
    drag.Init({0, 0}, {600, 0}, Seconds(1), &ball, true, Seconds(0.5f));
    drag.Play();
    // Ends halfway through the 1 s travel, with the ball clearly on its way to 600.
    Wait(0.5f + 0.5f);
    const Vec3 at = World(ball);
    EXPECT_GT(at.x, 100);
    drag.Stop();
    // The remaining 0.5 s of travel and the 0.5 s glide back would both fit in here, so an unmoved
    // ball shows that Stop cancelled the two of them.
    Wait(1);
    EXPECT_EQ(World(ball), at);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(drag.IsAnimating());
    EXPECT_EQ(AnimatorOf(drag).CurrentState(), "Idle");
    // A trigger left set could start the press clip again from Idle.
    EXPECT_FALSE(AnimatorOf(drag).IsTriggerSet("Press"));
    // The callback counts into a local variable that no longer exists at teardown, so it has to be
    // removed before the test returns.
    drag.Stopped = {};  // the fixture's teardown disables the hint, which stops it again
}

}  // namespace
}  // namespace ss
