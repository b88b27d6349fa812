// Two game starts in one process, as when a second child is chosen or one test follows another: the
// second start finds none of the first one's progress, slots, history or physics world.

#include <gtest/gtest.h>

#include <memory>

#include "game/GameNotification.h"
#include "game/ProcessState.h"
#include "game/scene/GameSceneBuilder.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "popups/NotifyManager.h"
#include "resources/SpriteMetaReader.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/NavigationControllerBase.h"
#include "tasks/ContentLanguage.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

class ProcessStateTest : public ::testing::Test {
  protected:
    ProcessStateTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        FontCache::SetResourcesFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
        ProcessState::Reset();
    }
    ~ProcessStateTest() override {
        ProcessState::Reset();
        Preferences::Use(nullptr);
        ContentLanguage::Reset();
        FontCache::Clear();
    }

    /// One game start on a fresh store, run for a few frames.
    static void Start(Engine& engine) {
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        Screen::SetSize(1280, 800);
        GameSceneBuilder::Build(engine);
        engine.StepFrames(10);
    }
};

TEST_F(ProcessStateTest, ASecondGameStartSeesNothingOfTheFirst) {
    {
        Engine first;
        Start(first);
        // What the first game leaves in memory: progress not saved, a world made for its engine, a popup up.
        PlayerInfo::Instance().AddCompletedTaskData(Activities::X1PLUSX2Type, 3);
        PlayerInfo::Instance().SetNumberRange(PlayerInfo::Ranges::Twenty);
        PhysicsWorld2D::Instance();
        NotifyManager::PopUpIsShowing = true;
        ASSERT_TRUE(EntryPointBase::Current);
        ASSERT_FALSE(NavigationControllerBase::Pages.empty());
    }
    ProcessState::Reset();

    Engine second;
    Start(second);
    EXPECT_TRUE(PlayerInfo::Instance().CompletedTasksData().empty());
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), PlayerInfo::DEFAULT_MAX_NUMBER);
    EXPECT_FALSE(NotifyManager::PopUpIsShowing);
    ASSERT_TRUE(EntryPointBase::Current);
    EXPECT_EQ(EntryPointBase::Current->GetNode().Path(), "Game/Application");
    ASSERT_EQ(NavigationControllerBase::Pages.size(), 1u);
    EXPECT_TRUE(NavigationControllerBase::Pages.front());
    EXPECT_TRUE(GameNotification::HasInstance());
    // The physics world steps with the engine that runs now.
    const long steps = PhysicsWorld2D::Instance().StepCount();
    second.StepFrames(6);
    EXPECT_GT(PhysicsWorld2D::Instance().StepCount(), steps);
}

}  // namespace
}  // namespace ss
