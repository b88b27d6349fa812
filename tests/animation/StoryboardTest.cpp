/*
 * Runs storyboards of timed animations and checks the values they emit and the frame in which they
 * complete. Double builds an animation that records its values, Board attaches it to a storyboard
 * that records its completion, and Frames advances the engine in quarter-second steps. A quarter
 * is exact in binary floating point, so most value lists can be compared for equality. Completion
 * arrives one frame after the last value, which explains the odd-looking frame numbers in the
 * expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "animation/DoubleAnimation.h"
#include "animation/PowerEase.h"
#include "animation/QuaternionAnimation.h"
#include "animation/Storyboard.h"
#include "animation/Vector3Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace ss {
namespace {

class StoryboardTest : public ::testing::Test {
  protected:
    // The time scale is global and one test changes it; resetting it here also covers a test that
    // ends early.
    void TearDown() override { Time::SetScale(1); }

    // The listener does more than record: an animation without one never ends, so storyboards
    // built from this helper depend on it to complete. All animations made here append to the same
    // list.
    std::shared_ptr<DoubleAnimation> Double(float from, float to, float seconds) {
        auto a = std::make_shared<DoubleAnimation>();
        a->From = from;
        a->To = to;
        a->Duration = TimeSpan(seconds);
        a->Tick.Add([this](const AnimationValue& v) { values.push_back(std::get<float>(v)); });
        return a;
    }
    // Each call adds another storyboard to the same node. The completion frame is the engine's
    // running count, and 0 stands for not completed.
    Storyboard& Board(std::shared_ptr<SimpleAnimationBase> a) {
        Storyboard& s = node.AddComponent<Storyboard>();
        s.Children.push_back(std::move(a));
        s.Completed.Add([this](Storyboard&) { completedAtFrame = static_cast<int>(Time::FrameCount()); });
        return s;
    }
    void Frames(int n) { engine.StepFrames(n, 0.25f); }

    Engine engine;
    Node& node = engine.CreateNode("Popup");
    std::vector<float> values;
    int completedAtFrame = 0;
};

TEST_F(StoryboardTest, LinearPassEndsExactlyAndCompletesOneFrameLater) {
    Storyboard& s = Board(Double(0, 10, 1));
    // The handle turns false once the storyboard is destroyed; the plain reference could not be
    // checked after that.
    Handle<Storyboard> board(s);
    s.Begin();
    Frames(4);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(completedAtFrame, 0);
    Frames(1);
    EXPECT_EQ(completedAtFrame, 5);
    EXPECT_FALSE(board);  // destroyed at the end of that frame
    Frames(3);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(StoryboardTest, AutoReverseRunsForwardThenBackOnce) {
    auto a = Double(0, 1, 1);
    a->AutoReverse = true;
    Board(a).Begin();
    Frames(10);
    // The turning point appears once: four frames up to 1, then four down starting at 0.75.
    // Completion follows in frame 9.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}));
    EXPECT_EQ(completedAtFrame, 9);
}

TEST_F(StoryboardTest, AutoReverseWithRepeatForeverNeverCompletes) {
    auto a = Double(0, 1, 1);
    a->AutoReverse = true;
    a->RepeatForever = true;
    Board(a).Begin();
    Frames(100);
    EXPECT_EQ(completedAtFrame, 0);
    EXPECT_EQ(values.size(), 100u);
    // A full cycle is eight frames, so the peak falls at index 3, the low point at 7 and the next
    // peak at 11.
    EXPECT_EQ(values[3], 1);
    EXPECT_EQ(values[7], 0);
    EXPECT_EQ(values[11], 1);
}

TEST_F(StoryboardTest, RepeatForeverAloneHasNoEffect) {
    auto a = Double(0, 1, 0.5f);
    a->RepeatForever = true;
    Board(a).Begin();
    Frames(4);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(completedAtFrame, 3);
}

TEST_F(StoryboardTest, BeginTimeDelaysStartsPartWayOrDisables) {
    // A negative begin time is a delay. With -0.5 the first frame is at -0.25 s and emits nothing,
    // the second is at 0 and emits 0, and 10 comes in frame 6. With 0.5 the first frame is already
    // at 0.75 s and emits 7.5.
    const struct {
        float beginTime;
        std::vector<float> expected;
        int completedAt;
    } cases[] = {
        {-0.5f, {0, 2.5f, 5, 7.5f, 10}, 7},  // nothing for 0.5 s, then the full pass
        {0.5f, {7.5f, 10}, 3},
        {1.5f, {}, 1},  // beyond the duration: disabled from Begin on
    };
    for (const auto& c : cases) {
        values.clear();
        completedAtFrame = 0;
        // The frame count keeps running through the loop, so completion is measured from the start
        // of each case.
        const int start = static_cast<int>(Time::FrameCount());
        auto a = Double(0, 10, 1);
        a->BeginTime = TimeSpan(c.beginTime);
        Board(a).Begin();
        // Eight frames outlast the slowest case, which completes in frame 7, so nothing from one
        // case ticks into the next.
        Frames(8);
        EXPECT_EQ(values, c.expected) << c.beginTime;
        EXPECT_EQ(completedAtFrame - start, c.completedAt) << c.beginTime;
    }
}

TEST_F(StoryboardTest, CompletesAfterTheLongestChild) {
    Storyboard& s = Board(Double(0, 1, 0.5f));
    // Children run side by side: this one ends in frame 4 and the shorter one in frame 2, so
    // completion waits for frame 5.
    s.Children.push_back(Double(0, 1, 1));
    s.Begin();
    Frames(5);
    EXPECT_EQ(completedAtFrame, 5);
}

TEST_F(StoryboardTest, StopWithoutDestroyStaysSilentUntilBegunAgain) {
    Storyboard& s = Board(Double(0, 10, 1));
    Handle<Storyboard> board(s);
    // With the default setting, Stop would destroy the storyboard and it could not be begun again.
    s.IsDestroyOnStop = false;
    s.Begin();
    Frames(2);
    s.Stop();
    Frames(4);
    EXPECT_TRUE(board);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5}));
    EXPECT_EQ(completedAtFrame, 0);
    s.Begin();  // restarts the child from its beginning
    Frames(1);
    // A resumed animation would continue with 7.5; 2.5 shows that the elapsed time was reset.
    EXPECT_EQ(values.back(), 2.5f);
}

TEST_F(StoryboardTest, StopDestroysWithoutCompleting) {
    Storyboard& s = Board(Double(0, 10, 1));
    Handle<Storyboard> board(s);
    s.Begin();
    Frames(1);
    s.Stop();
    Frames(1);
    EXPECT_FALSE(board);
    EXPECT_EQ(completedAtFrame, 0);
}

TEST_F(StoryboardTest, AnimationWithoutListenerNeverEnds) {
    // Built without the Double helper, because that would attach a listener. Twenty frames are 5
    // s, ten times the duration.
    auto a = std::make_shared<DoubleAnimation>();
    a->Duration = TimeSpan(0.5f);
    Board(a).Begin();
    Frames(20);
    EXPECT_EQ(completedAtFrame, 0);
}

TEST_F(StoryboardTest, AdvancesByScaledTime) {
    Board(Double(0, 10, 1)).Begin();
    Time::SetScale(0);
    Frames(3);
    // Frozen time does not stop the ticks: each frame still emits a value, the same one each time.
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0}));
    Time::SetScale(0.5f);
    Frames(1);
    // At half speed a frame advances 0.125 s, and an eighth of the way to 10 is 1.25.
    EXPECT_EQ(values.back(), 1.25f);
}

TEST_F(StoryboardTest, UnsetPowerJumpsToTheEndOrHoldsTheStart) {
    auto in = Double(0, 10, 1);
    in->SetEasingFunction(std::make_shared<PowerEase>());
    Board(in).Begin();
    Frames(5);
    EXPECT_EQ(values, (std::vector<float>{10, 10, 10, 10}));

    values.clear();
    auto out = Double(0, 10, 1);
    auto ease = std::make_shared<PowerEase>();
    ease->SetEasingMode(EasingMode::EaseOut);
    out->SetEasingFunction(ease);
    Board(out).Begin();
    Frames(4);
    // The eased fraction is 0 throughout, so the start value is held. The last tick still gives
    // 10, so the end value is delivered as it is and not passed through the easing.
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0, 10}));
}

TEST_F(StoryboardTest, VectorAndRotationValues) {
    auto move = std::make_shared<Vector3Animation>();
    move->From = {0, 0, 0};
    move->To = {4, -8, 2};
    move->Duration = TimeSpan(1);
    Vec3 position;
    move->Tick.Add([&](const AnimationValue& v) { position = std::get<Vec3>(v); });

    auto turn = std::make_shared<QuaternionAnimation>();
    // From is left unset and must act as no rotation for the halfway angle to be 45 degrees.
    turn->To = Quat::FromEuler({0, 0, 90});
    turn->Duration = TimeSpan(1);
    Quat rotation;
    turn->Tick.Add([&](const AnimationValue& v) { rotation = std::get<Quat>(v); });

    Storyboard& s = Board(move);
    s.Children.push_back(turn);
    s.Begin();
    Frames(2);
    EXPECT_EQ(position, Vec3(2, -4, 1));
    EXPECT_NEAR(rotation.ToEuler().z, 45, 1e-3);
    Frames(2);
    EXPECT_EQ(position, Vec3(4, -8, 2));
    EXPECT_NEAR(rotation.ToEuler().z, 90, 1e-3);
}

TEST(QuaternionAnimation, SlerpIsNotClamped) {
    const Quat a = Quat::Identity();
    const Quat b = Quat::FromEuler({0, 0, 90});
    EXPECT_NEAR(QuaternionAnimation::SlerpUnclamped(a, b, 1.5f).ToEuler().z, 135, 1e-3);
    // Half a step backwards from 0 is -45 degrees, which the Euler conversion returns as 315.
    EXPECT_NEAR(QuaternionAnimation::SlerpUnclamped(a, b, -0.5f).ToEuler().z, 315, 1e-3);
}

}  // namespace
}  // namespace ss
