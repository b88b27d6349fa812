/*
 * Steps an engine by hand and checks the order and number of lifecycle calls, when destroyed
 * objects go away, how routines wait, and how scenes are swapped. Recorder components append
 * tagged entries to the shared `calls` list, which is emptied before each test and often again
 * once the nodes are built, so that only the calls of interest remain. Routine tests start
 * coroutines on a bare host component and have them write to a log or flags owned by the test.
 * Time advances through Step and StepFrames, the latter at 60 frames per second, so waits can be
 * counted in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ss {
namespace {

// Shared by all recorders and outlives every engine, since components may still write to it while
// a fixture is torn down.
std::vector<std::string> calls;

class Recorder : public Component {
    SS_COMPONENT(Recorder)
    explicit Recorder(std::string tag_) : tag(std::move(tag_)) {}
    std::string tag;
    // Runs inside Update, after the entry is written, so a test can change the scene in the middle
    // of the engine's walk. May be left empty.
    std::function<void()> onUpdate;

  protected:
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override {
        calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { calls.push_back(tag + ".FixedUpdate"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnPostRender() override { calls.push_back(tag + ".OnPostRender"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
    void OnDestroyUnawoken() override { calls.push_back(tag + ".OnDestroyUnawoken"); }
};

class EngineTest : public ::testing::Test {
  protected:
    // Also drops what the previous test's engine recorded while being destroyed.
    void SetUp() override { calls.clear(); }
    Engine engine;
};

TEST_F(EngineTest, LifecycleAndFrameOrder) {
    Node& node = engine.CreateNode("n");
    node.AddComponent<Recorder>("a");
    node.AddComponent<Recorder>("b");
    // Awake and OnEnable run inside AddComponent, one component after the other, while Start waits
    // for the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    calls.clear();
    engine.RenderStage.Add([] { calls.push_back("render"); });

    // 0.02 s is exactly one fixed step, so FixedUpdate appears once. Each phase goes through both
    // components before the next phase begins.
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                               "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                               "render", "a.OnPostRender", "b.OnPostRender"}));
}

TEST_F(EngineTest, FixedStepsCountScaledTime) {
    Node& node = engine.CreateNode("n");
    node.AddComponent<Recorder>("a");
    engine.StepFrames(60);  // one second at 60 frames per second: fifty fixed steps
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), 50);
    calls.clear();
    // With the clock stopped no scaled time builds up and no fixed step is due, yet Update still
    // runs once in each of the 30 frames.
    Time::SetScale(0);
    engine.StepFrames(30);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Update"), 30);
}

TEST_F(EngineTest, ComponentsOnInactiveNodeWaitForActivation) {
    Node& node = engine.CreateNode("n");
    node.SetActive(false);
    // Adding to an inactive node calls nothing, and a frame does not change that.
    node.AddComponent<Recorder>("a");
    engine.Step(0.02f);
    EXPECT_TRUE(calls.empty());
    node.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Awake belongs to the first activation only; switching off and on again gives just OnDisable
    // and OnEnable.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(EngineTest, ChildActivityFollowsParent) {
    Node& parent = engine.CreateNode("p");
    Node& child = parent.CreateChild("c");
    Node& hidden = parent.CreateChild("h");
    // Switched off by its own flag, so turning the parent back on must not bring it back.
    hidden.SetActive(false);
    child.AddComponent<Recorder>("c");
    calls.clear();
    parent.SetActive(false);
    // ActiveSelf is the node's own flag and stays set; ActiveInHierarchy also needs the ancestors
    // to be active.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"c.OnDisable"});
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_FALSE(hidden.ActiveInHierarchy());
}

TEST_F(EngineTest, DestroyDetachesAtOnceAndDeletesAtFrameEnd) {
    Node& parent = engine.CreateNode("p");
    Node& child = parent.CreateChild("c");
    Recorder& r = child.AddComponent<Recorder>("c");
    // Handles turn empty when their object is deleted, so they can be tested after the frame, when
    // the references dangle.
    Handle<Node> hNode(child);
    Handle<Recorder> hComp(r);
    calls.clear();

    // Destroys the child from the parent's Update, before the walk gets down to the child.
    parent.AddComponent<Recorder>("p").onUpdate = [&] {
        if (hNode) engine.Destroy(*hNode);
        EXPECT_EQ(parent.ChildCount(), 0u);  // detached within the call
        EXPECT_TRUE(hNode);                  // still alive until the frame ends
    };
    engine.Step(0.02f);
    EXPECT_FALSE(hNode);
    EXPECT_FALSE(hComp);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "c.OnDestroy"), calls.end());
    // The destroyed child got no Update in the frame that destroyed it after its parent ran.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "c.Update"), 0);
}

TEST_F(EngineTest, DestroyedComponentReadsEmptyAndNodeLivesOn) {
    Node& node = engine.CreateNode("n");
    Recorder& r = node.AddComponent<Recorder>("a");
    Handle<Recorder> h(r);
    engine.Destroy(r);
    // The component is still alive here, but the node's lookup already leaves it out; deletion
    // follows at the end of the frame.
    EXPECT_TRUE(h);
    EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
    engine.Step(0.02f);
    EXPECT_FALSE(h);
    EXPECT_EQ(node.ComponentCount(), 0u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.OnDestroy"), 1);
}

TEST_F(EngineTest, AComponentThatNeverWokeIsToldOfItsDestructionAndNothingElse) {
    Node& hidden = engine.CreateNode("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("node");
    hidden.CreateChild("child").AddComponent<Recorder>("component");
    // Covers two ways to go: this component is destroyed on its own, the other one along with its
    // node. Neither was ever awake, so no OnDisable or OnDestroy may appear.
    engine.Destroy(*hidden.Child(0).GetComponent<Recorder>());
    engine.Step(0.02f);
    engine.Destroy(hidden);
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"component.OnDestroyUnawoken", "node.OnDestroyUnawoken"}));
}

TEST_F(EngineTest, WalkSurvivesNodesAddedAndDestroyedDuringUpdate) {
    Node& a = engine.CreateNode("a");
    Node& b = engine.CreateNode("b");
    b.AddComponent<Recorder>("b");
    bool done = false;
    a.AddComponent<Recorder>("a").onUpdate = [&] {
        // Acts in the first frame only: by the second, `b` has been deleted and the reference to
        // it dangles.
        if (!std::exchange(done, true)) {
            engine.Destroy(b);
            engine.CreateNode("added").AddComponent<Recorder>("added");
        }
    };
    calls.clear();
    engine.Step(0.02f);
    // `a` was created first and updates first, so `b` is destroyed before its turn comes.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Update"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "added.Update"), 0);  // reached on the next walk
    engine.Step(0.02f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "added.Update"), 1);
}

TEST_F(EngineTest, SetParentKeepsWorldPlacement) {
    Node& parent = engine.CreateNode("p");
    parent.GetTransform().SetLocalPosition({10, 20, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    Node& n = engine.CreateNode("n");
    n.GetTransform().SetLocalPosition({14, 20, 0});
    n.SetParent(&parent);
    // Local values are worked out against the new parent: (14 - 10) / 2 = 2 for the position and 1
    // / 2 = 0.5 for the scale, which leaves the world position at 14.
    EXPECT_FLOAT_EQ(n.GetTransform().LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(n.GetTransform().Position().x, 14);
    EXPECT_FLOAT_EQ(n.GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(engine.Find("p/n"), &n);
    EXPECT_EQ(n.Path(), "p/n");
}

// --- routines ---

class RoutineHost : public Component {
    SS_COMPONENT(RoutineHost)
};

// The log is held by reference across the waits, so it must outlive the last resume; `seconds` is
// copied into the coroutine.
Routine Ticks(std::vector<std::string>& log, float seconds) {
    log.push_back("begin");
    co_await WaitForSeconds{seconds};
    log.push_back("after-wait");
    co_await NextFrame{};
    log.push_back("next-frame");
}

TEST_F(EngineTest, RoutineRunsToFirstWaitThenResumesInScaledTime) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    std::vector<std::string> log;
    // The body runs inside this call up to its first wait, hence "begin" is there before any
    // frame.
    host.StartRoutine(Ticks(log, 0.5f));
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    // 29 frames are about 0.483 s, just short of the 0.5 s wait.
    engine.StepFrames(29);
    EXPECT_EQ(log.size(), 1u);
    engine.StepFrames(1);  // 30 frames of 1/60 s
    EXPECT_EQ(log.back(), "after-wait");
    engine.StepFrames(1);
    EXPECT_EQ(log.back(), "next-frame");
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(EngineTest, ZeroDelayStillWaitsForALaterFrame) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    std::vector<std::string> log;
    // Even a wait that is already over does not resume within the starting call.
    host.StartRoutine(Ticks(log, 0));
    EXPECT_EQ(log.size(), 1u);
    engine.Step(1.0f / 60);
    EXPECT_EQ(log.back(), "after-wait");
}

TEST_F(EngineTest, TimeScaleZeroFreezesWaits) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    std::vector<std::string> log;
    host.StartRoutine(Ticks(log, 0.1f));
    Time::SetScale(0);
    // Two real seconds pass, but none of it counts towards the 0.1 s wait.
    engine.StepFrames(120);
    EXPECT_EQ(log.size(), 1u);
    Time::SetScale(1);
    // Five frames are about 0.083 s, still too short.
    engine.StepFrames(5);
    EXPECT_EQ(log.size(), 1u);
    engine.StepFrames(1);  // 0.1 s of scaled time after six frames
    EXPECT_EQ(log.back(), "after-wait");
}

Routine WaitsScaled(float seconds) {
    co_await WaitForSeconds{seconds};
}
Routine WaitsRealtime(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
}
// Never finishes and never waits on a clock, so it stays in the background of the next test
// without giving a time.
Routine WaitsFrames() {
    for (;;) co_await NextFrame{};
}

// A host that steps slowly at idle wakes for the first clock wait: real seconds, scaled waits stretched
// by a slow clock and left out while the clock stands still.
TEST_F(EngineTest, SecondsUntilTimedRoutineNamesTheFirstClockWait) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    host.StartRoutine(WaitsFrames());
    EXPECT_FALSE(engine.SecondsUntilTimedRoutine().has_value());

    const RoutineId scaled = host.StartRoutine(WaitsScaled(0.5f));
    Time::SetScale(0.5f);
    ASSERT_TRUE(engine.SecondsUntilTimedRoutine().has_value());
    // Half a scaled second at half speed takes one real second.
    EXPECT_NEAR(*engine.SecondsUntilTimedRoutine(), 1.0, 1e-6);

    host.StartRoutine(WaitsRealtime(0.75f));
    // The realtime wait ignores the scale and is now the sooner one, 0.75 against 1. Back at full
    // speed the scaled wait leads again with 0.5.
    EXPECT_NEAR(*engine.SecondsUntilTimedRoutine(), 0.75, 1e-6);
    Time::SetScale(1);
    EXPECT_NEAR(*engine.SecondsUntilTimedRoutine(), 0.5, 1e-6);
    engine.StepFrames(6);  // 0.1 s
    EXPECT_NEAR(*engine.SecondsUntilTimedRoutine(), 0.4, 1e-4);

    Time::SetScale(0);
    // The scaled wait drops out while the clock stands still, leaving the realtime one: 0.75 - 0.1
    // = 0.65.
    EXPECT_NEAR(*engine.SecondsUntilTimedRoutine(), 0.65, 1e-4);
    host.StopRoutine(scaled);
    Time::SetScale(1);
    engine.StepFrames(60);  // the realtime wait is over
    // The frame-by-frame routine is still running, but it has no clock wait to report.
    EXPECT_FALSE(engine.SecondsUntilTimedRoutine().has_value());
}

// Counts how often the coroutine's frame is released: 0 would be a leak, 2 a double release.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Routine Guarded(int& destroyed, bool& resumed) {
    // Lives in the coroutine's frame across the wait, so its destructor runs when the frame is
    // freed, even if the body never gets to its end.
    Guard g{&destroyed};
    co_await WaitForSeconds{1};
    resumed = true;
}

TEST_F(EngineTest, CancelledRoutinesNeverResumeAndFreeTheirFrames) {
    struct Case {
        const char* name;
        std::function<void(Engine&, Node&, RoutineHost&, RoutineId)> cancel;
    };
    const std::vector<Case> cases = {
        {"stopped", [](Engine&, Node&, RoutineHost& h, RoutineId id) { h.StopRoutine(id); }},
        {"node deactivated", [](Engine&, Node& n, RoutineHost&, RoutineId) { n.SetActive(false); }},
        {"component destroyed", [](Engine& e, Node&, RoutineHost& h, RoutineId) { e.Destroy(h); }},
        {"node destroyed", [](Engine& e, Node& n, RoutineHost&, RoutineId) { e.Destroy(n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = engine.CreateNode("n");
        auto& host = node.AddComponent<RoutineHost>();
        int destroyed = 0;
        bool resumed = false;
        const RoutineId id = host.StartRoutine(Guarded(destroyed, resumed));
        // Half a second in, the one-second wait is still pending when the case cancels it; the 120
        // frames after that go well past its end.
        engine.StepFrames(30);
        c.cancel(engine, node, host, id);
        engine.StepFrames(120);
        EXPECT_FALSE(resumed);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(engine.RunningRoutineCount(), 0u);
        // In the last case the node is already deleted and `node` dangles, so it is looked up by
        // name first. The step then completes the deletion, so the next case starts without an old
        // "n".
        if (engine.Find("n")) engine.Destroy(node);
        engine.Step(0.01f);
    }
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-begin");
    co_await NextFrame{};
    log.push_back("inner-end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer-begin");
    // Starts the inner routine at once, up to its first wait, and goes on when it ends, with no
    // extra frame between.
    co_await Inner(log);
    log.push_back("outer-end");
    co_await EndOfFrame{};
    log.push_back("end-of-frame");
}

TEST_F(EngineTest, NestedRoutinesAndEndOfFrame) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    std::vector<std::string> log;
    engine.RenderStage.Add([&] { log.push_back("render"); });
    host.StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    engine.Step(0.02f);
    // One step finishes the inner routine and carries the outer one on to EndOfFrame, which
    // resumes only after the render stage.
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end", "render",
                                             "end-of-frame"}));
}

Routine SelfStopping(Node& node, bool& after) {
    co_await NextFrame{};
    node.SetActive(false);  // stops this very routine while it runs
    // The routine is still executing when it is stopped, so its frame cannot be freed until
    // control leaves it; this wait is where that happens, and the line after it is never reached.
    co_await NextFrame{};
    after = true;
}

TEST_F(EngineTest, RoutineThatDeactivatesItsOwnNodeIsFreedSafely) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    bool after = false;
    host.StartRoutine(SelfStopping(node, after));
    engine.StepFrames(3);
    // Activating the node again must not revive the stopped routine.
    node.SetActive(true);
    engine.StepFrames(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(EngineTest, RoutineOnInactiveNodeIsRefusedWithAWarning) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    node.SetActive(false);
    LogCapture capture;
    std::vector<std::string> log;
    // Id 0 means that nothing was started. The log stays empty, so not even the part before the
    // first wait has run.
    EXPECT_EQ(host.StartRoutine(Ticks(log, 0)), 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.CountContaining(LogLevelKind::Warning, "inactive"), 1);
}

Routine Until(bool& flag, bool& done) {
    // The condition reads the caller's flag by reference, so a change made between frames is seen
    // at the next check.
    co_await WaitUntil{[&] { return flag; }};
    done = true;
}

TEST_F(EngineTest, WaitUntilChecksEachFrame) {
    Node& node = engine.CreateNode("n");
    auto& host = node.AddComponent<RoutineHost>();
    bool flag = false, done = false;
    host.StartRoutine(Until(flag, done));
    engine.StepFrames(5);
    EXPECT_FALSE(done);
    flag = true;
    engine.Step(0.02f);
    EXPECT_TRUE(done);
}

TEST_F(EngineTest, SceneLoadReplacesRootsAtFrameEnd) {
    engine.RegisterScene(1, [](Engine& e) { e.CreateNode("second"); });
    engine.CreateNode("first");
    // Only requests the change: the old root can still be found until the frame ends, when the
    // registered function builds the new scene.
    engine.LoadScene(1);
    EXPECT_NE(engine.Find("first"), nullptr);
    engine.Step(0.02f);
    EXPECT_EQ(engine.Find("first"), nullptr);
    EXPECT_NE(engine.Find("second"), nullptr);
    EXPECT_EQ(engine.ActiveSceneIndex(), 1);
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

TEST_F(EngineTest, ChildOfAWaitingSubtreeStillDetachesAtOnce) {
    Node& parent = engine.CreateNode("p");
    Node& child = parent.CreateChild("c");
    // The parent is already waiting for deletion when its child is destroyed, and the child must
    // still leave it at once.
    engine.Destroy(parent);
    engine.Destroy(child);
    EXPECT_EQ(parent.ChildCount(), 0u);
    // The child can still be given a handle here, because both nodes live until the end of the
    // frame.
    Handle<Node> h(child);
    engine.Step(0.02f);
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace ss
