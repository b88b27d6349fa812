/*
 * Checks the two sources of tasks for a game, the reader of module files and the starter that
 * prepares the app for a module. TilebayTasksManager works from its own list of forms and
 * positions and starts with clean progress, while GameTasksManager sets no limit and uses the
 * progress held by PlayerInfo. Since PlayerInfo is a shared instance, the fixture resets it around
 * each test and puts an in-memory preferences store beneath it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTasksManager.h"
#include "game/ModuleFile.h"
#include "game/ModuleStarter.h"
#include "game/TilebayTasksManager.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Engine.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "shell/EntryPointBase.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

using A = Activities;

// The store is installed before PlayerInfo is reset, and PlayerInfo is reset again before the
// store is removed, so neither reset runs without a store in place.
class TasksManagersTest : public testing::Test {
  protected:
    TasksManagersTest() {
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PlayerInfo::ResetInstance();
    }
    ~TasksManagersTest() override {
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
    }
    Engine engine;
};

// The task count is the sum of the list sizes, and the celebration mark is that sum but at most
// 10. Sizes 8 and 7 give 15 tasks and a mark of 10; 4 and 3 give 7 for both; no lists give 0 for
// both.
TEST_F(TasksManagersTest, ModuleCountsItsPositionsAndCapsTheCelebrationAtTen) {
    struct Case {
        std::vector<std::size_t> sizes;
        int tasks;
        int mark;
    };
    for (const Case& c : std::vector<Case>{{{4, 3}, 7, 7}, {{8, 7}, 15, 10}, {{10}, 10, 10}, {{}, 0, 0}}) {
        TilebayTasksManager module;
        // The activity is just the loop index cast to the enum, and the positions are all 0. Only
        // the number of positions matters to the counts.
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
            module.Tasks.push_back({static_cast<A>(i), std::vector<int32_t>(c.sizes[i], 0)});
        EXPECT_EQ(module.GetTasksCount(), c.tasks);
        EXPECT_EQ(module.GetLastIndexInProgress(), c.mark);
    }
}

// PlayerInfo is filled first to show two separate things: the module reports empty progress even
// before Init, and Init then wipes what the shared PlayerInfo held.
TEST_F(TasksManagersTest, ModuleOffersItsFormsAndStartsFromEmptyProgress) {
    PlayerInfo::Instance().AddCompletedTaskData(A::X1PLUSX2Type, 3);
    PlayerInfo::Instance().SetGameComplete(true);
    TilebayTasksManager module;
    module.Tasks = {{A::QUESTIONMINUSX1Type, {1}}, {A::X1MINUSX2Type, {0, 2}}};
    const std::vector<CheckBoxesData> boxes = module.GetBoxesData();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Key(), A::QUESTIONMINUSX1Type);
    EXPECT_EQ(boxes[1].Key(), A::X1MINUSX2Type);
    EXPECT_TRUE(boxes[0].Value() && boxes[1].Value());
    // The module hands out the address of its own list, so callers see later changes to Tasks and
    // must not outlive the module.
    EXPECT_EQ(module.GetTasks(), &module.Tasks);
    EXPECT_TRUE(module.GetCompletedTasksData().empty());
    EXPECT_FALSE(module.GetGameComplete());

    module.Init();
    EXPECT_TRUE(PlayerInfo::Instance().CompletedTasksData().empty());
    EXPECT_FALSE(PlayerInfo::Instance().GameComplete());
}

// A count of -1 stands for no limit and a null task list for no fixed tasks. Unlike the module,
// Init here keeps the completed task that was added before it.
TEST_F(TasksManagersTest, StandAloneHasNoLimitAndUsesThePlayersProgress) {
    GameTasksManager game;
    EXPECT_EQ(game.GetTasksCount(), -1);
    EXPECT_EQ(game.GetLastIndexInProgress(), 10);
    EXPECT_EQ(game.GetTasks(), nullptr);
    PlayerInfo::Instance().AddCompletedTaskData(A::X1PLUSX2Type, 3);
    game.Init();
    EXPECT_EQ(game.GetCompletedTasksData().size(), 1u);
    EXPECT_EQ(game.GetBoxesData().size(), PlayerInfo::DefaultCheckBoxData().size());
}

// Both template pointers start out set and the flag starts true, so the checks show that
// PrepareApp cleared them and that they were not merely empty by default.
TEST_F(TasksManagersTest, PrepareAppLeavesTheEntryWithoutSplashScreens) {
    ObjectTemplate splash{"Splash", [](Node&) {}};
    Node& node = engine.CreateNode("Entry");
    auto& entry = node.AddComponent<EntryPointBase>();
    entry.ShowSplashScreen = true;
    entry.SplashScreenTemplate = &splash;
    entry.LoadingSplashScreenTemplate = &splash;
    ModuleStarter starter;
    starter.PrepareApp(entry);
    EXPECT_FALSE(entry.ShowSplashScreen);
    EXPECT_EQ(entry.SplashScreenTemplate, nullptr);
    EXPECT_EQ(entry.LoadingSplashScreenTemplate, nullptr);
    EXPECT_FALSE(starter.GetModuleAssetBundles("app", "exercise", JsonValue::MakeObject()).has_value());
}

// Positions keep the order of the file, so [2, 0] is not sorted. An empty outer list is accepted,
// although an empty "indexes" list inside an entry is an error.
TEST_F(TasksManagersTest, ModuleFileReadsFormsAndPositionsInOrder) {
    const ModuleFile::Result r = ModuleFile::Parse(
        R"([{"form": "X1MINUSX2Type", "indexes": [2, 0]}, {"form": "QUESTIONPLUSX1Type", "indexes": [7]}])");
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_EQ(r.tasks.size(), 2u);
    EXPECT_EQ(r.tasks[0].Activity, A::X1MINUSX2Type);
    EXPECT_EQ(r.tasks[0].TasksIndexes, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(r.tasks[1].Activity, A::QUESTIONPLUSX1Type);
    EXPECT_EQ(r.tasks[1].TasksIndexes, (std::vector<int32_t>{7}));
    EXPECT_TRUE(ModuleFile::Parse("[]").Ok());
}

// Each text breaks one rule, and its error has to contain the given fragment. Entries are numbered
// from 0, and form names are matched with their case.
TEST_F(TasksManagersTest, MalformedModuleFilesGiveAClearError) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"[{\"form\": ", "not valid JSON"},
        {"{\"form\": \"X1PLUSX2Type\"}", "must be a JSON list"},
        {"[3]", "entry 0 is not an object"},
        {R"([{"indexes": [1]}])", "entry 0 has no \"form\""},
        {R"([{"form": "X1PLUSX2Type", "indexes": [1]}, {"form": "x1plusx2type", "indexes": [1]}])",
         "entry 1: \"x1plusx2type\" is not a problem form"},
        {R"([{"form": "PlayMode", "indexes": [1]}])", "\"PlayMode\" is not a problem form"},
        {R"([{"form": "X1PLUSX2Type"}])", "has no \"indexes\" list"},
        // An empty list would end the module before its first task.
        {R"([{"form": "X1PLUSX2Type", "indexes": [1]}, {"form": "X1MINUSX2Type", "indexes": []}])",
         "entry 1: \"indexes\" names no task"},
        {R"([{"form": "X1PLUSX2Type", "indexes": [-1]}])", "found -1"},
        {R"([{"form": "X1PLUSX2Type", "indexes": [1.5]}])", "found 1.5"},
        {R"([{"form": "X1PLUSX2Type", "indexes": ["1"]}])", "found \"1\""},
        {R"([{"form": "X1PLUSX2Type", "indexes": [4294967296]}])", "found 4294967296"},
    };
    for (const Case& c : cases) {
        const ModuleFile::Result r = ModuleFile::Parse(c.text);
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.text << " -> " << r.error;
        // A failure gives no partial result: where entry 0 is good and entry 1 is bad, the good
        // entry is not returned either.
        EXPECT_TRUE(r.tasks.empty());
    }
}

}  // namespace
}  // namespace ss
