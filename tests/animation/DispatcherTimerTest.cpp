/*
 * Checks when a timer ticks and what state it keeps, by running an engine in 20 ms steps. Make
 * attaches a recorder that stores the current step number, and Steps advances the engine, so the
 * expected lists hold the steps on which ticks came.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "animation/DispatcherTimer.h"
#include "platform/core/Engine.h"

namespace ss {
namespace {

class Timer : public ::testing::Test {
  protected:
    // The timer is returned stopped, on a node of its own; the test calls Begin.
    DispatcherTimer& Make(int ms, bool looped) {
        DispatcherTimer& t = engine.CreateNode("timer").AddComponent<DispatcherTimer>();
        t.IntervalMilliseconds = ms;
        t.IsLooped = looped;
        t.Tick.Add([this](DispatcherTimer&) { ticks.push_back(steps); });
        return t;
    }
    /// One frame per physics step of 20 ms.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the engine runs, so a tick in the first step is recorded as 1.
            ++steps;
            engine.Step(0.02f);
        }
    }
    Engine engine;
    std::vector<int> ticks;
    int steps = 0;
};

TEST_F(Timer, OneShotTicksWhenTimeLeftGoesBelowZero) {
    DispatcherTimer& t = Make(100, false);
    t.Begin();
    Steps(5);  // exactly 100 ms: not below zero yet
    EXPECT_TRUE(ticks.empty());
    Steps(5);
    // After six steps the time left is 100 - 120 = -20 ms, the first value below zero.
    EXPECT_EQ(ticks, (std::vector<int>{6}));
    EXPECT_FALSE(t.IsEnabled);
}

TEST_F(Timer, LoopedDriftsByAStepPerTick) {
    DispatcherTimer& t = Make(1000, true);
    t.Begin();
    Steps(153);
    // 1000 ms lasts 50 steps, and the tick comes on the next one. The overshoot is not carried
    // over, so each round takes 51 steps.
    EXPECT_EQ(ticks, (std::vector<int>{51, 102, 153}));
}

// With nothing to wait for, one step already takes the time left below zero.
TEST_F(Timer, ZeroIntervalLoopedTicksEveryStep) {
    DispatcherTimer& t = Make(0, true);
    t.Begin();
    Steps(3);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3}));
}

TEST_F(Timer, TheHandlerSeesTheTimerRunningAndDecidesWhetherItGoesOn) {
    // What the tick handler does, and what the timer then does: the state after the handler counts.
    const struct {
        const char* name;
        bool looped;
        std::function<void(DispatcherTimer&)> handler;
        bool enabledAfterFirstTick;
        std::vector<int> ticks;
    } cases[] = {
        {"one-shot, nothing", false, [](DispatcherTimer&) {}, false, {6}},
        {"one-shot, Begin in the handler", false, [](DispatcherTimer& t) { t.Begin(); }, false, {6}},
        {"looped, nothing", true, [](DispatcherTimer&) {}, true, {6, 12}},
        {"looped, IsLooped cleared", true, [](DispatcherTimer& t) { t.IsLooped = false; }, false, {6}},
        {"looped, Stop in the handler", true, [](DispatcherTimer& t) { t.Stop(); }, false, {6}},
    };
    // The recorder's list and the step count are shared by the fixture, so both start afresh for
    // each case.
    for (const auto& c : cases) {
        ticks.clear();
        steps = 0;
        DispatcherTimer& t = Make(100, c.looped);
        std::vector<bool> seenEnabled;
        // This handler is added after the recorder, so the tick is recorded even if the handler
        // stops the timer. It refers to locals of this loop pass and must not outlive it.
        t.Tick.Add([&](DispatcherTimer& sender) {
            seenEnabled.push_back(sender.IsEnabled);
            c.handler(sender);
        });
        t.Begin();
        Steps(6);
        EXPECT_EQ(t.IsEnabled, c.enabledAfterFirstTick) << c.name;
        Steps(6);
        EXPECT_EQ(ticks, c.ticks) << c.name;
        ASSERT_FALSE(seenEnabled.empty()) << c.name;
        EXPECT_TRUE(seenEnabled.front()) << c.name << ": the handler sees IsEnabled true";
        // One looped case is still running here; its timer has to go before the next case uses the
        // same list and the captured locals end.
        engine.Destroy(t.GetNode());
        engine.Step(0.02f);
    }
}

TEST_F(Timer, StopKeepsTimeLeftAndDisableStopsOrDestroys) {
    DispatcherTimer& t = Make(100, false);
    t.Begin();
    Steps(2);
    t.Stop();
    Steps(10);
    EXPECT_TRUE(ticks.empty());
    // Two steps use 40 of the 100 ms, and the ten steps after Stop take nothing from the remaining
    // 60.
    EXPECT_NEAR(t.SecondsLeft(), 0.06f, 1e-6f);

    t.Begin();
    t.SetEnabled(false);
    EXPECT_FALSE(t.IsEnabled);
    // Enabling the component again does not resume the timer; it needs a new Begin.
    t.SetEnabled(true);
    Steps(10);
    EXPECT_TRUE(ticks.empty());

    Handle<DispatcherTimer> h(t);
    // With this flag, deactivating the node destroys the timer instead of only stopping it, which
    // the emptied handle shows after one step.
    t.DestroyOnDisable = true;
    t.GetNode().SetActive(false);
    Steps(1);
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace ss
