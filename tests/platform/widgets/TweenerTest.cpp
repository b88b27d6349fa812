/*
 * Steps the engine and checks where tweens have taken their node. A frame is 1/60 s, so 30 frames
 * are half of the one-second tween, and 61 are used where the end must surely be passed. A counter
 * fed by onFinished tells a single finish from a repeated one.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"

namespace ss {
namespace {

class Tweening : public WidgetFixture {
  protected:
    TweenPosition& MakeTween() {
        Node& n = root->CreateChild("moving");
        auto& t = n.AddComponent<TweenPosition>();
        // Kept off until a test plays it, so that Sample can be checked without frames moving the
        // node.
        t.SetEnabled(false);
        t.from = {0, 0, 0};
        t.to = {100, 0, 0};
        t.duration = 1;
        t.onFinished.Add([this] { ++finished; });
        return t;
    }
    float X(const Tweener& t) const { return t.GetNode().GetTransform().LocalPosition().x; }
    int finished = 0;
};

TEST_F(Tweening, PlaysForwardFinishesOnceAndDisables) {
    TweenPosition& t = MakeTween();
    t.PlayForward();
    engine.StepFrames(30);  // half a second
    EXPECT_NEAR(X(t), 50, 0.5f);
    EXPECT_TRUE(t.Enabled());
    engine.StepFrames(31);
    EXPECT_FLOAT_EQ(X(t), 100);
    EXPECT_FALSE(t.Enabled());
    EXPECT_EQ(finished, 1);
    engine.StepFrames(10);
    EXPECT_EQ(finished, 1);

    t.PlayReverse();  // from the end back to the start
    engine.StepFrames(61);
    EXPECT_FLOAT_EQ(X(t), 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(Tweening, SampleResetAndDelay) {
    TweenPosition& t = MakeTween();
    t.Sample(0.25f, false);
    EXPECT_FLOAT_EQ(X(t), 25);
    t.method = Tweener::Method::EaseOut;
    t.Sample(0.5f, false);
    // 70.71 is 100 times the sine of 45 degrees, halfway through a quarter wave.
    EXPECT_NEAR(X(t), 70.71f, 0.01f);
    t.Sample(7, true);  // clamped
    EXPECT_FLOAT_EQ(X(t), 100);

    t.method = Tweener::Method::Linear;
    t.delay = 0.5f;
    t.ResetToBeginning();
    EXPECT_FLOAT_EQ(t.Factor(), 0);
    EXPECT_FLOAT_EQ(X(t), 100);  // reset leaves the target alone
    t.PlayForward();
    engine.StepFrames(30);  // still waiting for the delay
    EXPECT_FLOAT_EQ(t.Factor(), 0);
    engine.StepFrames(31);
    // 61 frames are 1.017 s; less the 0.5 s delay, that leaves a factor near 0.517, within the
    // tolerance.
    EXPECT_NEAR(t.Factor(), 0.5f, 0.02f);
}

TEST_F(Tweening, PingPongTurnsAroundAndNeverFinishes) {
    TweenPosition& t = MakeTween();
    t.style = Tweener::Style::PingPong;
    t.PlayForward();
    engine.StepFrames(90);  // 1.5 s: on the way back
    // One second out and half a second back puts the node at 100 - 50.
    EXPECT_NEAR(X(t), 50, 1);
    EXPECT_FALSE(t.Forward());
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(Tweening, AlphaTweenDrivesWidgetAlpha) {
    Node& n = root->CreateChild("fading");
    Widget& w = n.AddComponent<Widget>();
    // Never told to play: an added tween starts enabled, and the fields set before the first step
    // are what it runs with.
    auto& t = n.AddComponent<TweenAlpha>();
    t.from = 1;
    t.to = 0;
    t.duration = 0;  // jumps to the end
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(w.Alpha(), 0);
    EXPECT_FALSE(t.Enabled());
}

}  // namespace
}  // namespace ss
