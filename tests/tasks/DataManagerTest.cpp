/*
 * Checks which task is offered next, given the enabled forms, the completed tasks and an optional
 * subset of positions. A document is registered as the resource "Data/DataBase"; loading it builds
 * a node whose DataBase reads the text, and DataManager finds its tasks there. PlayerInfo supplies
 * the forms and completions and is reset when nothing is left to offer. All of these are shared by
 * the whole process, so a test that wants another document registers it before it first uses the
 * manager, or resets the manager first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/DataBase.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

using A = Activities;

// Four tasks per form with ids 10 * form + 0..3, so a task's id tells its form and position.
std::string Document() {
    // The three arrays are read with one index, which must also be the numeric value of the form
    // in Activities, because Complete() turns an id back into a form. With f = 2 and i = 3 the
    // task gets id 23 in x1plusquestionTasks.
    const char* lists[] = {"x1plusx2Tasks",       "x1minusx2Tasks",       "x1plusquestionTasks",
                           "questionplusx1Tasks", "x1minusquestionTasks", "questionminusx1Tasks"};
    const char* forms[] = {"X1PLUSX2Type",       "X1MINUSX2Type",       "X1PLUSQUESTIONType",
                           "QUESTIONPLUSX1Type", "X1MINUSQUESTIONType", "QUESTIONMINUSX1Type"};
    const char* types[] = {"X1plusX2", "X1minusX2", "X2minusX1", "X2minusX1", "X1minusX2", "X1plusX2"};
    std::string doc = "{";
    for (int f = 0; f < 6; ++f) {
        doc += std::string(f ? "," : "") + "\"" + lists[f] + "\":[";
        for (int i = 0; i < 4; ++i) {
            doc += std::string(i ? "," : "") + "{\"id\":" + std::to_string(10 * f + i) + ",\"activity\":\"" +
                   forms[f] + "\",\"type\":\"" + types[f] + "\",\"text\":\"#X1# ? #X2#\",\"icons\":[]}";
        }
        doc += "]";
    }
    return doc + "}";
}

class DataManagerTest : public testing::Test {
  protected:
    // The empty store comes first, so that a PlayerInfo created afterwards finds no progress from
    // another test.
    void SetUp() override {
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PlayerInfo::ResetInstance();
        DataManager::ResetInstance();
        UseDocument(Document());
    }
    // Drops the two singletons before the store and the resources they work on.
    void TearDown() override {
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        Resources::Reset();
    }
    // The text is copied into the builder, which runs when the template is loaded, after this
    // function has returned.
    static void UseDocument(std::string document) {
        Resources::RegisterTemplate("Data/DataBase", [document](Node& root) {
            root.AddComponent<DataBase>().ReadDocument(document);
        });
    }
    DataManager& Manager() { return DataManager::Instance(); }
    PlayerInfo& Player() { return PlayerInfo::Instance(); }
    // Uses the player's own forms and completions. No task is reported as -1, because 0 is the id
    // of a real task.
    int Next(const std::vector<GameTask>* tasks = nullptr) {
        Task* task = Manager().GetTaskFor(Player().CheckBoxData(), Player().CompletedTasksData(), tasks);
        return task ? task->Id() : -1;
    }
    // Relies on the ids of Document(): 51 / 10 gives 5, which is QUESTIONMINUSX1Type. Tasks of
    // other documents may not follow this scheme.
    void Complete(int id) { Player().AddCompletedTaskData(static_cast<A>(id / 10), id); }

    Engine engine;
};

TEST_F(DataManagerTest, DefaultOrderThenDisabledFirstFormThenCompletionSkipping) {
    EXPECT_EQ(Next(), 0);
    Player().AddCheckBoxData(A::X1PLUSX2Type, false);
    EXPECT_EQ(Next(), 50);  // QUESTIONMINUSX1Type is second in the default order
    Complete(50);
    EXPECT_EQ(Next(), 51);
    // A record of another form with the same id removes nothing.
    Player().AddCompletedTaskData(A::X1PLUSX2Type, 51);
    EXPECT_EQ(Next(), 51);
}

TEST_F(DataManagerTest, IndexListsSelectPositionsInTheirOrder) {
    // Form 1 has ids 10 to 13, so positions 2 and 0 are tasks 12 and 10, offered in the order
    // listed and not by id. Position 9 lies past the four tasks.
    const std::vector<GameTask> subset = {{A::X1MINUSX2Type, {2, 0, 9}}};
    std::vector<CheckBoxesData> boxes = {{A::X1MINUSX2Type, true}};
    std::vector<ActivityIdPair> done;
    EXPECT_EQ(Manager().GetTaskFor(boxes, done, &subset)->Id(), 12);
    done.emplace_back(A::X1MINUSX2Type, 12);
    EXPECT_EQ(Manager().GetTaskFor(boxes, done, &subset)->Id(), 10);

    std::vector<int> range;
    // Positions 3 and 1 give 23 and 21; -1 and 4 lie outside 0 to 3 and are skipped without ending
    // the range.
    const std::vector<int32_t> indexes = {3, -1, 1, 4};
    for (Task* t : Manager().GetRange(A::X1PLUSQUESTIONType, &indexes)) range.push_back(t->Id());
    EXPECT_EQ(range, (std::vector<int>{23, 21}));
    const std::vector<int32_t> none;
    // An empty list of positions means no restriction, so the whole form comes back.
    EXPECT_EQ(Manager().GetRange(A::X1PLUSQUESTIONType, &none).size(), 4u);
    EXPECT_TRUE(Manager().GetRange(A::PlayMode).empty());
}

TEST_F(DataManagerTest, ModuleSubsetOffersExactlyItsTasksThenTakesTheResetPath) {
    const std::vector<GameTask> subset = {{A::X1MINUSQUESTIONType, {1, 3, 2}}};
    int resets = 0;
    Player().Reseted.Add([&] { ++resets; });
    const std::vector<CheckBoxesData> boxes = {{A::X1MINUSQUESTIONType, true}};
    std::vector<ActivityIdPair> done;
    std::vector<int> offered;
    for (int i = 0; i < 3; ++i) {
        Task* task = Manager().GetTaskFor(boxes, done, &subset);
        ASSERT_TRUE(task);
        offered.push_back(task->Id());
        // Recorded twice on purpose: `done` is what the next call looks at, while the player's own
        // record is what the reset must empty.
        done.emplace_back(task->Activity(), task->Id());
        Player().AddCompletedTaskData(task->Activity(), task->Id());
    }
    EXPECT_EQ(offered, (std::vector<int>{41, 43, 42}));
    EXPECT_EQ(resets, 0);

    // Everything on offer is done: progress is reset once, and the choice is made again over the player's
    // own forms with the same subset.
    Task* task = Manager().GetTaskFor(boxes, done, &subset);
    ASSERT_TRUE(task);
    // `done` still lists all three tasks, so offering 41 shows that the second choice goes by the
    // player's emptied record and not by the list passed in.
    EXPECT_EQ(task->Id(), 41);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Player().CompletedTasksData().empty());
    // The reset also marks the tutorial and the game as complete; neither was set in this test.
    EXPECT_TRUE(Player().TutorialComplete());
    EXPECT_TRUE(Player().GameComplete());
}

TEST_F(DataManagerTest, ResetPathOverWholeFormsStartsFromThePlayersFirstForm) {
    int resets = 0;
    Player().Reseted.Add([&] { ++resets; });
    // Completes all 24 tasks, so no form has anything left and the next call must reset.
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < 4; ++i) Complete(10 * f + i);
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Player().CompletedTasksData().empty());
}

TEST_F(DataManagerTest, NothingToChooseEvenAfterResetEndsWithAnError) {
    int resets = 0;
    Player().Reseted.Add([&] { ++resets; });
    // With every form off, clearing the progress can't help. The reset must happen once and then
    // end in an error and no task, not in another round of resets.
    for (int f = 0; f < 6; ++f) Player().AddCheckBoxData(static_cast<A>(f), false);
    LogCapture log;
    EXPECT_EQ(Next(), -1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "DataManager: no task to choose from the enabled forms"), 1);
    // A subset without an entry for the enabled form offers nothing either.
    const std::vector<GameTask> subset = {{A::X1MINUSX2Type, {0}}};
    const std::vector<CheckBoxesData> boxes = {{A::X1PLUSX2Type, true}};
    // Position 0 exists, but in a form that is not enabled, so a subset narrows the enabled forms
    // and does not enable others.
    EXPECT_EQ(Manager().GetTaskFor(boxes, {}, &subset), nullptr);
}

TEST_F(DataManagerTest, MissingDatabaseIsLoggedAndOffersNothing) {
    // Replaces the fixture's template before the manager is first used: the resource loads, but
    // its node carries no DataBase.
    Resources::RegisterTemplate("Data/DataBase", [](Node&) {});
    LogCapture log;
    EXPECT_EQ(Manager().Database(), nullptr);
    // At least once, because the search may be repeated while there is no database.
    EXPECT_GE(log.Count(LogLevelKind::Error, "DataManager: failed to find database"), 1);
    EXPECT_TRUE(Manager().GetRange(A::X1PLUSX2Type).empty());
}

TEST_F(DataManagerTest, MalformedDocumentsKeepWhatIsValid) {
    struct Case {
        std::string document;
        std::string logged;
        std::size_t plusTasks;
    };
    // The last document loses three records: one for its type, one for its activity and one for
    // its missing id. The fourth stays, although its clips hold a number and a clip that can't be
    // loaded, because clips don't decide whether a task is kept.
    const std::vector<Case> cases = {
        {"not json", "DataBase: the database document is not a JSON object", 0},
        {"[1, 2]", "DataBase: the database document is not a JSON object", 0},
        {R"({"x1minusx2Tasks": []})", "DataBase: the database document has no list 'x1plusx2Tasks'", 0},
        {R"({"x1plusx2Tasks": [{"id": 1, "activity": "X1PLUSX2Type", "type": "Times"},
                               {"id": 2, "activity": "Nope", "type": "X1plusX2"},
                               {"activity": "X1PLUSX2Type", "type": "X1plusX2"},
                               {"id": 3, "activity": "X1PLUSX2Type", "type": "X1plusX2", "clips": [7, "Missing/Clip"]}]})",
         "DataBase: task x1plusx2Tasks[0] has no integer id, or an unknown activity 'X1PLUSX2Type' or type "
         "'Times'",
         1},
    };
    for (const Case& c : cases) {
        // Each case reads into a component of its own, without the manager or the resources, so
        // nothing carries over from the case before.
        Node& node = engine.CreateNode("db");
        DataBase& db = node.AddComponent<DataBase>();
        LogCapture log;
        db.ReadDocument(c.document);
        // Looks for one particular message; a document may cause other errors besides it.
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, c.logged), 1) << c.document;
        EXPECT_EQ(db.X1PlusX2TaskList().size(), c.plusTasks) << c.document;
        engine.Destroy(node);
    }
}

// A database that cannot be read, or only in part, says nothing about what the child has done: no stored
// completion is dropped and nothing is reset, however little it offers.
TEST_F(DataManagerTest, DamagedOrPartlyReadDatabaseLeavesTheProgressAlone) {
    const std::string oneTask = R"({"id": 0, "activity": "X1PLUSX2Type", "type": "X1plusX2", "text": "a"})";
    std::string badType = Document();
    const std::string third = R"({"id":3,"activity":"X1PLUSX2Type","type":"X1plusX2")";
    // The text must match what Document() writes, character for character. If that format changes,
    // the test stops here instead of calling replace with a position that was not found.
    ASSERT_NE(badType.find(third), std::string::npos);
    badType.replace(badType.find(third), third.size(), R"({"id":3,"activity":"X1PLUSX2Type","type":"Times")");
    const std::vector<std::pair<const char*, std::string>> documents = {
        {"not json", R"({"x1plusx2Tasks": [)"},
        {"lists missing", R"({"x1plusx2Tasks": [)" + oneTask + "]}"},
        {"a task left out", badType},
    };
    for (const auto& [name, document] : documents) {
        SCOPED_TRACE(name);
        // Each document needs a new manager, since the old one has already taken its tasks from
        // the previous database, and progress that starts afresh.
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        UseDocument(document);
        int resets = 0;
        Player().Reseted.Add([&] { ++resets; });
        Complete(0);
        Complete(3);  // a task this database does not offer
        // A reset would turn this to true, so finding it still false is a second sign, beside the
        // counter, that none took place.
        Player().SetGameComplete(false);
        Manager().Load();
        Next();
        EXPECT_EQ(resets, 0);
        EXPECT_FALSE(Player().GameComplete());
        // Both records remain, including the one for task 3, which these documents don't offer.
        EXPECT_EQ(Player().CompletedTasksData().size(), 2u);
    }
}

TEST_F(DataManagerTest, DuplicateIdKeepsTheFirstTaskOfThatId) {
    UseDocument(R"({"x1plusx2Tasks": [{"id": 5, "activity": "X1PLUSX2Type", "type": "X1plusX2", "text": "a"},
                                       {"id": 5, "activity": "X1PLUSX2Type", "type": "X1plusX2", "text": "b"},
                                       {"id": 6, "activity": "X1PLUSX2Type", "type": "X1plusX2", "text": "c"}]})");
    // Set up before the first use of the manager, which is when the duplicate is noticed.
    LogCapture log;
    DataManager& manager = Manager();
    EXPECT_EQ(
        log.CountContaining(LogLevelKind::Warning, "DataManager: task id 5 appears twice in x1plusx2Tasks"),
        1);
    const std::vector<Task*> range = manager.GetRange(A::X1PLUSX2Type);
    // Three records, two tasks: the second one with id 5 is left out, and 6 moves up to position
    // 1.
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[0]->GetTaskText().Template(), "a");
    EXPECT_EQ(range[1]->Id(), 6);
}

// The prototype the maps point into goes with a scene change; the manager finds the database again.
TEST_F(DataManagerTest, SurvivesTheSceneChangeOfTheStartUpScene) {
    EXPECT_EQ(Next(), 0);
    engine.RegisterScene(1, [](Engine& e) { e.CreateNode("game"); });
    engine.LoadScene(1);
    // The change of scene is carried out by the frame step, not by LoadScene alone.
    engine.StepFrames(1);
    Manager().Load();
    EXPECT_EQ(Next(), 0);
    ASSERT_NE(Manager().Database(), nullptr);
}

}  // namespace
}  // namespace ss
