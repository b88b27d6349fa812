/*
 * Checks how a component type keeps a single instance: the first to wake takes the slot, a later
 * one destroys its own node, and asking while there is none creates one and logs an error. The
 * slot is reached through static calls although each test has its own engine, so an instance from
 * a finished test must count as none.
 */
#include <gtest/gtest.h>

#include "effects/ComponentSingletone.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

class SoundManager : public ComponentSingletone<SoundManager> {
    SS_COMPONENT(SoundManager)

  protected:
    // Claiming the slot on waking lets a second instance be noticed as soon as it is added.
    void Awake() override { InitSingletone(*this); }
};

class ComponentSingletoneTest : public ::testing::Test {
  protected:
    Engine engine;
};

TEST_F(ComponentSingletoneTest, FirstInstanceTakesTheSlotSecondDestroysItsOwnNode) {
    Node& first = engine.CreateNode("Audio");
    SoundManager& kept = first.AddComponent<SoundManager>();
    Node& root = engine.CreateNode("Page");
    Node& second = root.CreateChild("Extra");
    second.CreateChild("Leaf");

    LogCapture log;
    // Awake runs inside this call, so the warning and the detaching can be checked right after it.
    second.AddComponent<SoundManager>();
    EXPECT_EQ(log.Count(LogLevelKind::Warning,
                        "ComponentSingletone: singleton Extra already exists! Destroying new one"),
              1);
    EXPECT_EQ(root.ChildCount(), 0u);  // detached at once
    EXPECT_EQ(&SoundManager::Instance(), &kept);
    // Lets the pending destruction finish, which must neither empty the slot nor log again.
    engine.Step(1.0f / 60);
    EXPECT_EQ(&SoundManager::Instance(), &kept);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(ComponentSingletoneTest, MissingInstanceIsCreatedOnANodeNamedSingletone) {
    LogCapture log;
    SoundManager& created = SoundManager::Instance();
    EXPECT_EQ(created.GetNode().Name(), "Singletone");
    EXPECT_EQ(log.Count(LogLevelKind::Error, "ComponentSingletone: No singleton of exists! Creating new one"),
              1);
    EXPECT_EQ(&SoundManager::Instance(), &created);
    EXPECT_EQ(log.Entries().size(), 1u);

    // A destroyed instance counts as none.
    engine.Destroy(created.GetNode());
    // The destruction takes effect with the step. HasInstance then only asks, while Instance would
    // create a new one.
    engine.Step(1.0f / 60);
    EXPECT_FALSE(SoundManager::HasInstance());
    SoundManager& again = SoundManager::Instance();
    EXPECT_NE(&again, nullptr);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "ComponentSingletone: No singleton of exists! Creating new one"),
              2);
}

}  // namespace
}  // namespace ss
