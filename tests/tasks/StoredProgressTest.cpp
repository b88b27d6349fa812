// The player's progress as the preferences file holds it: one answer's save is one commit, the end of a
// round reaches the file together with its flags, and stored values outside their domain are replaced
// with one warning each.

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

/// Two tasks of X1PLUSX2Type (ids 0, 1) and one of X1MINUSX2Type (id 10); the other forms are empty.
constexpr const char* kDocument =
    R"({"x1plusx2Tasks":[{"id":0,"activity":"X1PLUSX2Type","type":"X1plusX2","text":"#X1# + #X2#","icons":[]},)"
    R"({"id":1,"activity":"X1PLUSX2Type","type":"X1plusX2","text":"#X1# + #X2#","icons":[]}],)"
    R"("x1minusx2Tasks":[{"id":10,"activity":"X1MINUSX2Type","type":"X1minusX2","text":"#X1# - #X2#","icons":[]}],)"
    R"("x1plusquestionTasks":[],"questionplusx1Tasks":[],"x1minusquestionTasks":[],"questionminusx1Tasks":[]})";

// Sets up a three-task database over an in-memory store whose flush count shows the commits. The
// table test also calls SetUp and TearDown by hand for each case, inside the calls that the test
// framework makes. Both must therefore bear being run again: SetUp has to renew the store pointer,
// and TearDown has to accept singletons that are already gone.
class StoredProgressTest : public testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<MemoryPreferencesStore>();
        store = owned.get();
        Preferences::Use(std::move(owned));
        PlayerInfo::ResetInstance();
        DataManager::ResetInstance();
        Resources::RegisterTemplate(
            "Data/DataBase", [](Node& root) { root.AddComponent<DataBase>().ReadDocument(kDocument); });
    }
    void TearDown() override {
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        Resources::Reset();
    }
    // Plants a value under the same pair of keys that PlayerInfo saves to, without going through
    // PlayerInfo, so that values it would not write itself can be stored. Only int32_t and
    // std::string values write the "Value" key.
    void Store(const std::string& name, const std::string& tag, PreferenceValue value) {
        if (auto* i = std::get_if<int32_t>(&value)) store->SetInt(name + "Value", *i);
        if (auto* s = std::get_if<std::string>(&value)) store->SetString(name + "Value", *s);
        store->SetString(name + "Type", tag);
    }
    // The fallbacks here and in Int are values that no test expects, so a key that was never
    // written fails the comparison.
    std::string Text(const std::string& name) { return store->GetString(name + "Value", "(absent)"); }
    int Int(const std::string& name) { return store->GetInt(name + "Value", -99); }

    Engine engine;
    MemoryPreferencesStore* store = nullptr;  // owned by Preferences
};

}  // namespace

TEST_F(StoredProgressTest, OneAnswersSaveIsOneCommitHoldingEveryValue) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.AddCompletedTaskData(A::X1PLUSX2Type, 1);
    // Counted after the answer is recorded, so the difference is the commits made by Save alone.
    const int before = store->FlushCount();
    player.Save();
    EXPECT_EQ(store->FlushCount(), before + 1);
    EXPECT_EQ(Text("CompletedTasksName"), R"([{"form":"X1PLUSX2Type","id":1}])");
    EXPECT_EQ(Text("ActivityIdPairsName"), R"({"X1PLUSX2Type":1})");
    // The number range was never set in this test, yet it is written too: a save covers the whole
    // state and not just what changed.
    EXPECT_EQ(Int("MaxNumberName"), 10);
    player.ResetData();
    EXPECT_EQ(store->FlushCount(), before + 2);
}

// The last task of a round: the reset and both completion flags reach the file in the same commit, so a
// child who quits now still has the celebration of the next round.
TEST_F(StoredProgressTest, EndOfARoundStoresTheResetAndBothFlagsTogether) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Together with id 10 below, these are all three tasks of the document. The other four forms
    // are enabled but empty, so the round is over.
    for (int id : {0, 1}) player.AddCompletedTaskData(A::X1PLUSX2Type, id);
    player.AddCompletedTaskData(A::X1MINUSX2Type, 10);
    player.Save();
    const int before = store->FlushCount();
    Task* next = DataManager::Instance().GetTaskFor(player.CheckBoxData(), player.CompletedTasksData());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Id(), 0);
    // The reset clears the flags and saves, and the flags are set again for the finished round. A
    // single new commit means that the file never holds the reset without the flags.
    EXPECT_EQ(store->FlushCount(), before + 1);
    EXPECT_EQ(Int("GameCompletedName"), 1);
    EXPECT_EQ(Int("TutorialCompletedName"), 1);
    EXPECT_EQ(Text("CompletedTasksName"), "[]");

    // Only the instance is dropped and the store stays, so the flags checked next are read back
    // from storage and not from memory.
    PlayerInfo::ResetInstance();  // the child quits and comes back
    EXPECT_TRUE(PlayerInfo::Instance().GameComplete());
    EXPECT_TRUE(PlayerInfo::Instance().TutorialComplete());
}

TEST_F(StoredProgressTest, ValuesOutsideTheirDomainAreReplacedWithOneWarningEach) {
    // Each case plants raw values in an empty store and lists the state expected after loading.
    // warning is a part of the one message allowed, so a case may give just its beginning.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, PreferenceValue>> stored;  // (name, value), tags follow the kind
        int maxNumber;
        std::vector<CheckBoxesData> forms;
        std::vector<std::pair<A, int>> completed;
        const char* warning;  // "" for none
    };
    const std::vector<CheckBoxesData> defaults = PlayerInfo::DefaultCheckBoxData();
    // The largest number must lie in 10 to 20 and falls back to 10; the smallest must lie between
    // 0 and the largest, so 30 is refused against 10. With every form off, the first stored one is
    // switched on, here X1MINUSX2Type, though it is not first in the default order. Completed
    // tasks are matched by form and id together: id 0 exists, but only under X1PLUSX2Type, so the
    // record that pairs it with X1MINUSX2Type is dropped along with id 500.
    const std::vector<Case> cases = {
        {"intact", {{"MaxNumberName", 15}, {"MinNumberName", 2}}, 15, defaults, {}, ""},
        {"negative largest",
         {{"MaxNumberName", -5}},
         10,
         defaults,
         {},
         "largest number -5 is outside 10 to 20"},
        {"largest above twenty",
         {{"MaxNumberName", 1000}},
         10,
         defaults,
         {},
         "largest number 1000 is outside"},
        {"odd largest within the range is kept", {{"MaxNumberName", 12}}, 12, defaults, {}, ""},
        {"smallest above largest",
         {{"MaxNumberName", 10}, {"MinNumberName", 30}},
         10,
         defaults,
         {},
         "smallest number 30 is outside 0 to 10"},
        {"negative smallest",
         {{"MinNumberName", -1}},
         10,
         defaults,
         {},
         "smallest number -1 is outside 0 to 10"},
        {"every form off",
         {{"CheckBoxesDataName", std::string(R"({"X1MINUSX2Type":false,"X1PLUSX2Type":false})")}},
         10,
         {{A::X1MINUSX2Type, true}, {A::X1PLUSX2Type, false}},
         {},
         "every stored form is switched off; X1MINUSX2Type is switched on"},
        {"tasks not in the database",
         {{"CompletedTasksName",
           std::string(R"([{"form":"X1PLUSX2Type","id":1},{"form":"X1PLUSX2Type","id":500},)"
                       R"({"form":"X1MINUSX2Type","id":0},{"form":"X1MINUSX2Type","id":10}])")}},
         10,
         defaults,
         {{A::X1PLUSX2Type, 1}, {A::X1MINUSX2Type, 10}},
         "dropped 2 stored completed tasks that name no task of the database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a new store and no instances, so that nothing planted or repaired for the
        // previous case carries over.
        SetUp();
        for (const auto& [name, value] : c.stored)
            Store(name, std::holds_alternative<int32_t>(value) ? "Int" : "String", value);
        // Opened before the first PlayerInfo is made, because the stored numbers and forms are
        // checked as it loads, and the completed tasks when the manager loads after it.
        LogCapture log;
        PlayerInfo& player = PlayerInfo::Instance();
        DataManager::Instance();  // loading the database checks the stored tasks against it
        EXPECT_EQ(player.GetMaxNumber(), c.maxNumber);
        EXPECT_EQ(player.CheckBoxData(), c.forms);
        std::vector<std::pair<A, int>> completed;
        for (const auto& r : player.CompletedTasksData()) completed.emplace_back(r.Key(), r.Value());
        EXPECT_EQ(completed, c.completed);
        // An empty text means that nothing at all may be logged.
        if (*c.warning) {
            // Counts entries of every level, so an extra message of another kind fails the case as
            // well. It must be an ASSERT, since the next lines read entry 0.
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].level, LogLevelKind::Warning);
            EXPECT_NE(log.Entries()[0].message.find(c.warning), std::string::npos)
                << log.Entries()[0].message;
        } else {
            EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
        }
        // The framework runs TearDown once more after the last case, and also when an ASSERT
        // leaves the loop early.
        TearDown();
    }
}

}  // namespace ss
