/*
 * Checks how PlayerInfo keeps a player's progress and how that progress reaches the preferences
 * store: first launch defaults, completed tasks, form flags, number range, reset and unusable
 * stored values. The fixture installs a store through Preferences and then drops the PlayerInfo
 * singleton, so that the next Instance() call starts from that store. Tests change the singleton,
 * save or reset it, and compare raw stored keys or a rebuilt singleton with literal values. A test
 * that edits the store by hand has to call Restart() before it reads the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

namespace fs = std::filesystem;
using A = Activities;

class PlayerInfoTest : public testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<MemoryPreferencesStore>();
        // The raw pointer is taken before the move, because owned is null once Preferences has
        // received it.
        store = owned.get();
        Preferences::Use(std::move(owned));
        // Drops an instance left over from earlier code, which would still hold progress read from
        // another store.
        PlayerInfo::ResetInstance();
    }
    void TearDown() override {
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
    }
    /// A new process's progress over the same store.
    PlayerInfo& Restart() {
        PlayerInfo::ResetInstance();
        return PlayerInfo::Instance();
    }
    // Flattens the records into pairs, so one EXPECT_EQ covers the order, the duplicates and the
    // length of the whole list.
    std::vector<std::pair<A, int>> Completed(PlayerInfo& info) {
        std::vector<std::pair<A, int>> list;
        for (const auto& record : info.CompletedTasksData()) list.emplace_back(record.Key(), record.Value());
        return list;
    }

    // Usable only while the store from SetUp is installed. A test that installs its own store, as
    // the restart test does, has to read through Preferences::Store() instead.
    MemoryPreferencesStore* store = nullptr;  // owned by Preferences
};

}  // namespace

TEST_F(PlayerInfoTest, FirstLaunchOffersSixEnabledFormsInDefaultOrderAndSavesThem) {
    PlayerInfo& info = PlayerInfo::Instance();
    EXPECT_TRUE(store->Values().empty());  // reading wrote nothing
    std::vector<A> forms;
    for (const auto& record : info.CheckBoxData()) {
        forms.push_back(record.Key());
        EXPECT_TRUE(record.Value());
    }
    EXPECT_EQ(forms, (std::vector<A>{A::X1PLUSX2Type, A::QUESTIONMINUSX1Type, A::QUESTIONPLUSX1Type,
                                     A::X1MINUSQUESTIONType, A::X1MINUSX2Type, A::X1PLUSQUESTIONType}));
    EXPECT_EQ(info.GetMaxNumber(), 10);
    EXPECT_EQ(info.NumberRange(), PlayerInfo::Ranges::Ten);
    EXPECT_FALSE(info.GameComplete());
    EXPECT_FALSE(info.TutorialComplete());

    info.Save();
    // The comparison is on the exact text, so it also fixes the order of the forms in the JSON,
    // which is the order of the list.
    EXPECT_EQ(store->GetString("CheckBoxesDataNameValue"),
              R"({"X1PLUSX2Type":true,"QUESTIONMINUSX1Type":true,"QUESTIONPLUSX1Type":true,)"
              R"("X1MINUSQUESTIONType":true,"X1MINUSX2Type":true,"X1PLUSQUESTIONType":true})");
    EXPECT_EQ(store->GetString("CheckBoxesDataNameType"), "String");
    EXPECT_EQ(store->GetString("ActivityIdPairsNameValue"), "{}");
    // The fallback of -1 tells a stored false (0) from a key that was never written. Flags are
    // stored as integers, and the matching Type key says "Boolean".
    EXPECT_EQ(store->GetInt("GameCompletedNameValue", -1), 0);
    EXPECT_EQ(store->GetString("GameCompletedNameType"), "Boolean");
    EXPECT_EQ(store->GetInt("TutorialCompletedNameValue", -1), 0);
    EXPECT_EQ(store->GetInt("MinNumberNameValue"), 2);
    EXPECT_EQ(store->GetString("MinNumberNameType"), "Int");
    EXPECT_EQ(store->GetInt("MaxNumberNameValue"), 10);
}

TEST_F(PlayerInfoTest, CompletionRecordsAreUniqueAndStoredOnePerFormWithTheLastId) {
    PlayerInfo& info = PlayerInfo::Instance();
    info.AddCompletedTaskData(A::X1MINUSX2Type, 4);
    info.AddCompletedTaskData(A::X1PLUSX2Type, 1);
    // Repeats the pair (X1MINUSX2Type, 4) and must add nothing. The next call has the same form
    // with a new id, so it is appended: four calls leave three records.
    info.AddCompletedTaskData(A::X1MINUSX2Type, 4);
    info.AddCompletedTaskData(A::X1MINUSX2Type, 9);
    EXPECT_EQ(Completed(info), (std::vector<std::pair<A, int>>{
                                   {A::X1MINUSX2Type, 4}, {A::X1PLUSX2Type, 1}, {A::X1MINUSX2Type, 9}}));
    info.Save();
    // This record has one entry per form. For X1MINUSX2Type the later id 9 replaces 4, but the
    // entry keeps its first place.
    EXPECT_EQ(store->GetString("ActivityIdPairsNameValue"), R"({"X1MINUSX2Type":9,"X1PLUSX2Type":1})");
}

TEST_F(PlayerInfoTest, CompletedTasksFlagsFormsAndRangeSurviveARestart) {
    fs::path folder = fs::path(STARSUMS_TEST_TMP) / "tasks" / "player-restart";
    // Removes a database left by an earlier run, whose records would otherwise be loaded and mixed
    // with the new ones.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path file = folder / "prefs.sqlite";
    Preferences::Use(std::make_unique<SqlitePreferencesStore>(file));
    {
        PlayerInfo& info = Restart();
        info.AddCompletedTaskData(A::QUESTIONPLUSX1Type, 3);
        info.AddCompletedTaskData(A::X1PLUSX2Type, 12);
        // A second id for the same form, lower than the first. The per-form record can hold just
        // one of them, so getting both back proves that the full list is stored separately.
        info.AddCompletedTaskData(A::QUESTIONPLUSX1Type, 1);
        // Replaces the whole list, so two entries are expected after the restart and not the six
        // defaults.
        info.SetCheckBoxData({{A::X1MINUSX2Type, true}, {A::X1PLUSX2Type, false}});
        info.SetNumberRange(PlayerInfo::Ranges::Fifteen);
        info.SetGameComplete(true);
        info.SetTutorialComplete(true);
        info.Save();
    }
    Preferences::Use(nullptr);  // the first process closes the file, a new one opens it
    Preferences::Use(std::make_unique<SqlitePreferencesStore>(file));
    PlayerInfo& info = Restart();
    // The ids come back as 3, 12, 1, the order in which they were added, neither sorted nor
    // grouped by form.
    EXPECT_EQ(Completed(info),
              (std::vector<std::pair<A, int>>{
                  {A::QUESTIONPLUSX1Type, 3}, {A::X1PLUSX2Type, 12}, {A::QUESTIONPLUSX1Type, 1}}));
    // An ASSERT, because the next two checks index the list and must not run on a shorter one.
    ASSERT_EQ(info.CheckBoxData().size(), 2u);
    EXPECT_EQ(info.CheckBoxData()[0], CheckBoxesData(A::X1MINUSX2Type, true));
    EXPECT_EQ(info.CheckBoxData()[1], CheckBoxesData(A::X1PLUSX2Type, false));
    EXPECT_EQ(info.GetMaxNumber(), 15);
    EXPECT_TRUE(info.GameComplete());
    EXPECT_TRUE(info.TutorialComplete());
    EXPECT_EQ(Preferences::Store().GetString("CompletedTasksNameValue"),
              R"([{"form":"QUESTIONPLUSX1Type","id":3},{"form":"X1PLUSX2Type","id":12},)"
              R"({"form":"QUESTIONPLUSX1Type","id":1}])");
}

TEST_F(PlayerInfoTest, NumberRangeMapsTheLargestNumberAndIgnoresUnknownRanges) {
    // 12 matches none of the named ranges. It is kept as the largest number, while NumberRange()
    // answers Ten for it.
    store->SetInt("MaxNumberNameValue", 12);
    store->SetString("MaxNumberNameType", "Int");
    PlayerInfo& info = Restart();
    EXPECT_EQ(info.GetMaxNumber(), 12);
    EXPECT_EQ(info.NumberRange(), PlayerInfo::Ranges::Ten);
    // Neither 3 nor -1 is accepted as a range, so both calls must leave the stored 12 alone.
    info.SetNumberRange(static_cast<PlayerInfo::Ranges>(3));
    info.SetNumberRange(static_cast<PlayerInfo::Ranges>(-1));
    EXPECT_EQ(info.GetMaxNumber(), 12);
    info.SetNumberRange(PlayerInfo::Ranges::Twenty);
    EXPECT_EQ(info.GetMaxNumber(), 20);
    EXPECT_EQ(info.NumberRange(), PlayerInfo::Ranges::Twenty);
}

TEST_F(PlayerInfoTest, ResetClearsProgressKeepsChoicesAndNotifiesEachListenerOnce) {
    PlayerInfo& info = PlayerInfo::Instance();
    info.AddCheckBoxData(A::X1MINUSX2Type, false);  // appended to the empty list
    info.SetNumberRange(PlayerInfo::Ranges::Twenty);
    info.AddCompletedTaskData(A::X1MINUSX2Type, 2);
    info.SetGameComplete(true);
    info.SetTutorialComplete(true);
    int first = 0, second = 0, removed = 0;
    info.Reseted.Add([&] { ++first; });
    info.Reseted.Add([&] { ++second; });
    // Add returns the handle that Remove takes. This listener is gone before the reset, so its
    // counter has to stay 0.
    info.Reseted.Remove(info.Reseted.Add([&] { ++removed; }));

    LogCapture log;
    info.ResetData();
    EXPECT_EQ(log.Count(LogLevelKind::Info, "PlayerInfo: Data reseted!"), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(info.CompletedTasksData().empty());
    EXPECT_FALSE(info.GameComplete());
    EXPECT_FALSE(info.TutorialComplete());
    // One entry, not seven: adding a form does not bring in the six defaults beside it, and the
    // reset does not restore them.
    ASSERT_EQ(info.CheckBoxData().size(), 1u);
    EXPECT_EQ(info.CheckBoxData()[0], CheckBoxesData(A::X1MINUSX2Type, false));
    EXPECT_EQ(info.GetMaxNumber(), 20);
    // Reset saved: the store agrees.
    EXPECT_EQ(store->GetInt("GameCompletedNameValue", -1), 0);
    EXPECT_EQ(store->GetString("ActivityIdPairsNameValue"), "{}");
    EXPECT_EQ(store->GetString("CompletedTasksNameValue"), "[]");
    EXPECT_EQ(store->GetString("CheckBoxesDataNameValue"), R"({"X1MINUSX2Type":false})");
}

TEST_F(PlayerInfoTest, UnreadableStoredFormsFallBackToDefaultsAndOddRecordsAreSkipped) {
    struct Case {
        const char* stored;
        std::vector<CheckBoxesData> expected;
    };
    const std::vector<CheckBoxesData> defaults = PlayerInfo::DefaultCheckBoxData();
    // The first four values hold no usable flag: empty text, broken JSON, an array instead of an
    // object, and an object with a name in the wrong case, a key not taken as a form and a number
    // where a boolean is needed. In the last one only "Bogus" is dropped, and the other two keep
    // their order.
    for (const Case& c : {Case{"", defaults}, Case{"{not json", defaults}, Case{"[true]", defaults},
                          Case{R"({"x1plusx2type":true,"PlayMode":true,"X1MINUSX2Type":1})", defaults},
                          Case{R"({"Bogus":true,"X1MINUSQUESTIONType":false,"X1PLUSX2Type":true})",
                               {{A::X1MINUSQUESTIONType, false}, {A::X1PLUSX2Type, true}}}}) {
        store->SetString("CheckBoxesDataNameValue", c.stored);
        store->SetString("CheckBoxesDataNameType", "String");
        // Of the four records just the first is usable. The second names no valid form, the third
        // has no id and the fourth is a plain number. Each is skipped alone, without losing the
        // rest of the list.
        store->SetString(
            "CompletedTasksNameValue",
            R"([{"form":"X1PLUSX2Type","id":5},{"form":"none","id":1},{"form":"X1PLUSX2Type"},7])");
        store->SetString("CompletedTasksNameType", "String");
        PlayerInfo& info = Restart();
        EXPECT_EQ(info.CheckBoxData(), c.expected) << c.stored;
        EXPECT_EQ(Completed(info), (std::vector<std::pair<A, int>>{{A::X1PLUSX2Type, 5}}));
    }
}

}  // namespace ss
