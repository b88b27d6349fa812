/*
 * Steps a scale tween through a TweenAnimator and reads the node's scale to see where starting,
 * stopping and ending leave it.
 */
#include <gtest/gtest.h>

#include "effects/TweenAnimator.h"
#include "platform/core/Engine.h"
#include "platform/widgets/TweenScale.h"

namespace ss {
namespace {

TEST(TweenAnimator, StartsEndsAndStopsInTheEndState) {
    Engine engine;
    Node& n = engine.CreateNode("number");
    auto& tween = n.AddComponent<TweenScale>();
    // Switched off so that it does not run before StartTween.
    tween.SetEnabled(false);
    tween.from = {1, 1, 1};
    tween.to = {2, 2, 2};
    tween.duration = 0.5f;
    auto& anim = n.AddComponent<TweenAnimator>();
    EXPECT_FLOAT_EQ(anim.Duration(), 0.5f);

    anim.StartTween();
    // 15 frames are 0.25 s, half the duration, so the scale is halfway from 1 to 2.
    engine.StepFrames(15);
    EXPECT_NEAR(n.GetTransform().LocalScale().x, 1.5f, 0.02f);
    // Stopping jumps to the end value instead of holding 1.5.
    anim.StopTween();
    EXPECT_FLOAT_EQ(n.GetTransform().LocalScale().x, 2);
    EXPECT_FALSE(tween.Enabled());
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(n.GetTransform().LocalScale().x, 2);

    anim.StartTween();  // from the start state again
    engine.Step(1.0f / 60);
    EXPECT_LT(n.GetTransform().LocalScale().x, 1.1f);
    // Well past 0.5 s, so EndTween sets out from the finished state and runs back to 1.
    engine.StepFrames(40);
    anim.EndTween();
    engine.StepFrames(40);
    EXPECT_FLOAT_EQ(n.GetTransform().LocalScale().x, 1);

    // Without a tween the calls do nothing and the duration is 0.
    Node& bare = engine.CreateNode("bare");
    auto& none = bare.AddComponent<TweenAnimator>();
    none.StartTween();
    none.StopTween();
    EXPECT_FLOAT_EQ(none.Duration(), 0);
}

}  // namespace
}  // namespace ss
