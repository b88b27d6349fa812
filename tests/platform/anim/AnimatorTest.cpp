/*
 * Checks the animator's state machine, its events and the tracks that move, scale, fade and order
 * nodes. The fixture builds a small controller with three states, and the tests choose a state,
 * set triggers and step the engine by exact amounts so that positions and events can be worked out
 * by hand. Events are collected through EventRaised and, in one test, by calling a method
 * registered on a component of the animator's node.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/SpriteAnimationAdapter.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {
namespace {

// Makes an empty clip with a name, a length in seconds and a loop flag. Curves and events are
// added by the caller.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

class AnimatorTest : public ::testing::Test {
  protected:
    // Appear (1 s, moves x 0 -> 100, event "Appeared" at its end) -> Idle on exit time;
    // Idle -> Press on trigger "Press"; Press (0.5 s) -> Idle after its end only when "Unpress" is set.
    void SetUp() override {
        auto appear = Clip("appear", 1);
        appear->Curve("", AnimatedProperty::PositionX, AnimationCurve::Polyline({{0, 0}, {1, 100}}));
        appear->Event(1, "Appeared");
        auto idle = Clip("idle", 2, true);
        idle->Event(0.5f, "Tick");
        auto press = Clip("press", 0.5f);
        press->Curve("Hand", AnimatedProperty::ScaleX, AnimationCurve::Polyline({{0, 1}, {0.5f, 0.5f}}));
        auto c = std::make_shared<AnimatorController>();
        // The fields are the next state, the triggers needed, whether an exit time applies, and
        // that time as a fraction of the clip. Exit time 1 therefore means 1 s for Appear but 0.5
        // s for Press.
        c->AddState("Appear", appear).transitions.push_back({"Idle", {}, true, 1});
        c->AddState("Idle", idle).transitions.push_back({"Press", {"Press"}, false, 1});
        c->AddState("Press", press).transitions.push_back({"Idle", {"Unpress"}, true, 1});
        // The fixture and the animator share this controller, so a state that a test adds later
        // can be played by the animator.
        controller = c;
        animator.controller = controller;
        animator.EventRaised.Add([this](const std::string& e) { events.push_back(e); });
    }

    // Members are initialised in this order, and each of the next three needs the one it is
    // created from.
    Engine engine;
    Node& node = engine.CreateNode("Hint");
    Node& hand = node.CreateChild("Hand");
    Animator& animator = node.AddComponent<Animator>();
    std::shared_ptr<AnimatorController> controller;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndLeavesItAtItsExitTime) {
    engine.StepFrames(1, 0.5f);  // Start enters Appear, the frame plays half of it
    EXPECT_EQ(animator.CurrentState(), "Appear");
    EXPECT_FLOAT_EQ(node.GetTransform().LocalPosition().x, 50);
    // The second half second lands exactly on the clip's end: the last position is applied, the
    // event at 1 s fires and the state changes. Idle has no position curve, so x stays at 100.
    engine.StepFrames(1, 0.5f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(node.GetTransform().LocalPosition().x, 100);
    EXPECT_EQ(events, std::vector<std::string>{"Appeared"});
}

TEST_F(AnimatorTest, TriggerMovesOnAtOnceAndIsConsumed) {
    animator.Play("Idle");
    engine.StepFrames(1, 0.1f);
    animator.SetTrigger("Press");
    engine.StepFrames(1, 0.25f);
    EXPECT_EQ(animator.CurrentState(), "Press");
    EXPECT_FALSE(animator.IsTriggerSet("Press"));
    // The whole 0.25 s step is played in Press. The scale runs from 1 to 0.5 over 0.5 s, so
    // halfway it is 0.75.
    EXPECT_FLOAT_EQ(hand.GetTransform().LocalScale().x, 0.75f);
}

TEST_F(AnimatorTest, TransitionWithTriggerAndExitTimeWaitsForBoth) {
    animator.Play("Press");
    animator.SetTrigger("Unpress");
    engine.StepFrames(1, 0.25f);
    EXPECT_EQ(animator.CurrentState(), "Press");  // trigger set, exit time not reached
    engine.StepFrames(1, 0.25f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.Play("Press");
    // Four steps make 1 s, twice the length of Press. The earlier change to Idle used up the
    // trigger, so nothing lets the state leave.
    engine.StepFrames(4, 0.25f);
    EXPECT_EQ(animator.CurrentState(), "Press");  // past the end but no trigger: it stays
    animator.ResetTrigger("Unpress");
    EXPECT_FALSE(animator.IsTriggerSet("Unpress"));
}

TEST_F(AnimatorTest, LoopedClipFiresItsEventOncePerPass) {
    animator.Play("Idle");
    engine.StepFrames(10, 0.5f);  // 5 s: passes at 0.5, 2.5 and 4.5
    EXPECT_EQ(events, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
}

class Listener : public Component {
    SS_COMPONENT(Listener)
    Listener() {
        // A function-local static runs its initialiser once, so the name and its method are
        // registered by the first Listener built and not again by later ones.
        static const bool registered = [] {
            Reflection::Register<Listener>("Listener").Method("Appeared", [](Listener& l) { ++l.calls; });
            return true;
        }();
        (void)registered;
    }
    int calls = 0;
};

// Two listeners of the same type sit on the parent and the child, so the only difference between
// them is the node. The 1.5 s of steps passes the event at 1 s.
TEST_F(AnimatorTest, EventCallsTheNamedOperationOfTheNodesComponents) {
    Listener& listener = node.AddComponent<Listener>();
    Listener& below = hand.AddComponent<Listener>();
    animator.Play("Appear");
    engine.StepFrames(3, 0.5f);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(below.calls, 0);  // only the animator's own node hears its events
}

// The curves name the child "Hand", which holds the widget and the adapter. Alpha falls from 1 to
// 0 over 1 s, so it is 0.5 after half a second. The constant depth 2.7 reaches the widget as the
// whole number 2.
TEST_F(AnimatorTest, ColourAndSpriteTracksDriveTheSpriteThroughTheAdapter) {
    SpriteWidget& widget = hand.AddComponent<SpriteWidget>();
    SpriteAnimationAdapter& adapter = hand.AddComponent<SpriteAnimationAdapter>();
    auto fade = Clip("fade", 1);
    fade->Curve("Hand", AnimatedProperty::ColorA, AnimationCurve::Polyline({{0, 1}, {1, 0}}));
    fade->Curve("Hand", AnimatedProperty::Depth, AnimationCurve::Constant(2.7f));
    controller->AddState("Fade", fade);
    animator.Play("Fade");
    engine.StepFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(adapter.color.a, 0.5f);
    EXPECT_FLOAT_EQ(widget.GetColor().a, 0.5f);  // copied by the adapter in the same frame or the next
    EXPECT_EQ(widget.Depth(), 2);
}

}  // namespace
}  // namespace ss
