/*
 * Exercises the static helpers of ComponentExtensions on a real Engine: checks that log, the
 * mapping of levels to log kinds, and delayed actions. The fixture gives each test one node with
 * one component; outcomes are read from a LogCapture or from variables that captured lambdas
 * change. Delayed actions advance only when a test steps the engine, so the number and length of
 * the frames decide what has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/ComponentExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

class Probe : public Component {
    SS_COMPONENT(Probe)
};

class ComponentExtensionsTest : public ::testing::Test {
  protected:
    // Must stay the first member: members are initialised in declaration order, node is made from
    // engine and probe from node.
    Engine engine;
    Node& node = engine.CreateNode("Keypad");
    Probe& probe = node.AddComponent<Probe>();
};

TEST_F(ComponentExtensionsTest, CheckLogsOnlyAFailedConditionWithNamesFilledIn) {
    LogCapture log;
    EXPECT_TRUE(ComponentExtensions::Check(probe, "clip", true, LogLevel::Warning));
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_FALSE(ComponentExtensions::Check(probe, "clip", false, LogLevel::Warning));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "'Keypad (Probe)' has invalid 'clip' value"), 1);
}

TEST_F(ComponentExtensionsTest, LevelsMapToThreeLogKinds) {
    const struct {
        LogLevel level;
        LogLevelKind kind;
    } cases[] = {{LogLevel::Error, LogLevelKind::Error},
                 {LogLevel::Assert, LogLevelKind::Info},
                 {LogLevel::Warning, LogLevelKind::Warning},
                 {LogLevel::Log, LogLevelKind::Info},
                 {LogLevel::Exception, LogLevelKind::Info}};
    for (const auto& c : cases) {
        // A new capture for each pass, so entry 0 belongs to the level under test. Error and
        // Warning keep their kind, the other three end up as Info.
        LogCapture log;
        ComponentExtensions::Log("message", c.level);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, c.kind) << static_cast<int>(c.level);
    }
}

TEST_F(ComponentExtensionsTest, PlaceholderInANameIsNotFilledAgain) {
    LogCapture log;
    // The name itself looks like a placeholder. Filling the names in one after the other would
    // replace this "{1}" by a later value; the expected message keeps it as it stands.
    node.SetName("{1}");
    ComponentExtensions::Check(probe, "x", false, LogLevel::Error);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "'{1} (Probe)' has invalid 'x' value"), 1);
}

TEST_F(ComponentExtensionsTest, ZeroDelayRunsOnALaterFrameNotInTheCall) {
    int runs = 0;
    ComponentExtensions::WaitAndDo(probe, 0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    engine.Step(1.0f / 60);
    EXPECT_EQ(runs, 1);
    engine.StepFrames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(ComponentExtensionsTest, DelayCountsScaledSecondsAndAcceptsNoAction) {
    int runs = 0;
    ComponentExtensions::WaitAndDo(probe, 0.5f, [&] { ++runs; });
    ComponentExtensions::WaitAndDo(probe, 0.1f, nullptr);
    engine.StepFrames(10, 0.04f);  // 0.4 s
    EXPECT_EQ(runs, 0);
    engine.StepFrames(3, 0.04f);  // 0.52 s
    EXPECT_EQ(runs, 1);
    // The wait with the null action has ended too, so neither call leaves a routine behind.
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(ComponentExtensionsTest, DeactivationOrDestructionCancelsThePendingAction) {
    int runs = 0;
    ComponentExtensions::WaitAndDo(probe, 0, [&] { ++runs; });
    // Off and on again before any frame runs: reactivating the node does not revive the pending
    // wait.
    node.SetActive(false);
    node.SetActive(true);
    engine.StepFrames(5);
    EXPECT_EQ(runs, 0);

    ComponentExtensions::WaitAndDo(probe, 0.1f, [&] { ++runs; });
    engine.Destroy(probe);
    engine.StepFrames(20);
    EXPECT_EQ(runs, 0);
}

TEST_F(ComponentExtensionsTest, CollectionFormSeesTheSameCollectionObject) {
    auto clips = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    std::vector<int> received;
    // Only the address is compared, to prove that the action gets the shared vector itself and not
    // an equal copy.
    const std::vector<int>* object = nullptr;
    ComponentExtensions::WaitAndDo<int>(
        probe, 0.1f,
        [&](const std::vector<int>& items) {
            received = items;
            object = &items;
        },
        clips);
    clips->push_back(3);  // changed during the delay: the action sees the change
    engine.StepFrames(10);
    EXPECT_EQ(received, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(object, clips.get());
}

}  // namespace
}  // namespace ss
