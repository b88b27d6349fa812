// The children of one device: the list and its limits, the picker's choice, each child's own values, and
// the device of one player that becomes the first child's (today's files, damaged ones, and kills at any
// moment of that step).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/ParentsOptions.h"
#include "game/ProcessState.h"
#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "tasks/AnswerHistory.h"
#include "tasks/ChildProfiles.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

namespace fs = std::filesystem;
using R = ChildProfiles::Refusal;

// Gives each test an empty in-memory store and fresh process state. The singletons under test live
// for the whole process, so both ends of the fixture have to put them back. `store` looks at raw
// keys behind the classes' backs; a test that installs another store must use Preferences::Store()
// instead, because the pointer then no longer belongs to the store in use.
class ChildProfilesTest : public ::testing::Test {
  protected:
    ChildProfilesTest() {
        ProcessState::Reset();
        auto owned = std::make_unique<MemoryPreferencesStore>();
        // Taken before the move, since `owned` is empty afterwards.
        store = owned.get();
        Preferences::Use(std::move(owned));
    }
    ~ChildProfilesTest() override {
        ProcessState::Reset();
        Preferences::Use(nullptr);
        AnswerHistory::Use(nullptr);
    }
    static ChildProfiles& Children() { return ChildProfiles::Instance(); }
    /// The next run of the game on the same store: nothing chosen yet, the progress read again.
    static void Restart() { ProcessState::Reset(); }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const ChildProfile& c : Children().List()) out.push_back(c.name);
        return out;
    }
    // A refusal fails the test but does not stop it, and the caller then gets 0. No stored child
    // can have that id: a list entry with id 0 is dropped on reading.
    int32_t AddOrFail(const std::string& name, const std::string& picture = "animal_owl") {
        R why = R::None;
        const auto child = Children().Add(name, picture, why);
        EXPECT_EQ(why, R::None) << name;
        return child ? child->id : 0;
    }
    /// Keys of the store that begin with `prefix`.
    std::vector<std::string> KeysFrom(const std::string& prefix) const {
        std::vector<std::string> out;
        // rfind with start 0 can match at position 0 alone, so this is a "begins with" test that
        // does not search the rest of the key.
        for (const auto& [key, value] : store->Values())
            if (key.rfind(prefix, 0) == 0) out.push_back(key);
        return out;
    }

    MemoryPreferencesStore* store = nullptr;  // owned by Preferences
};

// The steps share one list and build on each other, so they can't be reordered or run alone. The
// first child of a device of one player has an empty name, which is why each expected list starts
// with "". A refused step must leave the names exactly as the step before did.
TEST_F(ChildProfilesTest, ListChangesAndTheirRefusals) {
    // Step by step from a device of one player; each step's refusal, then the names it leaves.
    struct Step {
        const char* what;
        std::function<R()> run;
        R expected;
        std::vector<std::string> names;
    };
    // Filled in when the first step runs, not when the table is built. Later steps capture it by
    // reference and so see the real id; a copy taken while building the table would still be 0.
    int32_t mia = 0;
    auto add = [](const std::string& name, const std::string& picture = "animal_fox") {
        // Copies both strings, because the parameters of `add` are gone by the time the step runs.
        return [name, picture] {
            R why = R::None;
            Children().Add(name, picture, why);
            return why;
        };
    };
    // The accepted name in two-byte letters takes more bytes than the refused one of 21
    // characters, so the limit counts letters, not bytes.
    const std::vector<Step> steps = {
        {"add Mia",
         [&] {
             // Shows two rules at once: the spaces around the name are cut off, and the lookup
             // ignores case. The result is dereferenced unchecked, so the add has to come first.
             R w = add("  Mia ")();
             mia = Children().FindByName("mia")->id;
             return w;
         },
         R::None,
         {"", "Mia"}},
        {"empty name", add("   "), R::EmptyName, {"", "Mia"}},
        {"same name, other case", add("MIA"), R::NameTaken, {"", "Mia"}},
        {"name of 21 characters", add("Abcdefghijklmnopqrstu"), R::NameTooLong, {"", "Mia"}},
        {"name of 20 characters in two-byte letters",
         add("ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"),
         R::None,
         {"", "Mia", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
        {"unknown picture", add("Noa", "unicorn"), R::UnknownPicture, {"", "Mia", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
        {"rename Mia to Amir",
         [&] { return Children().Rename(mia, "Amir"); },
         R::None,
         {"", "Amir", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
        {"rename to a name taken",
         [&] { return Children().Rename(ChildProfiles::FirstChildId, "amir"); },
         R::NameTaken,
         {"", "Amir", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
        {"rename nobody",
         [] { return Children().Rename(99, "Zoe"); },
         R::NoSuchChild,
         {"", "Amir", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
        {"picture of nobody",
         [] { return Children().SetPicture(99, "animal_cat"); },
         R::NoSuchChild,
         {"", "Amir", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
        {"remove Amir", [&] { return Children().Remove(mia); }, R::None, {"", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
        {"remove Amir again",
         [&] { return Children().Remove(mia); },
         R::NoSuchChild,
         {"", "ÄÖÜäöüßÉÈÀÄÖÜäöüßÉÈ"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The step runs in a statement of its own, so the names compared next are those after the
        // change.
        EXPECT_EQ(step.run(), step.expected);
        EXPECT_EQ(Names(), step.names);
    }
    // A new child never gets a removed child's id, even after a restart.
    Restart();
    const int32_t next = AddOrFail("Lena");
    // Greater, not just different: ids climb, and the gap Mia left is not filled again.
    EXPECT_GT(next, mia);
}

TEST_F(ChildProfilesTest, EightChildrenAtMostAndTheOnlyChildStays) {
    EXPECT_EQ(Children().Remove(ChildProfiles::FirstChildId), R::OnlyChild);
    // Starts at 2 because the first child is there from the beginning; seven additions make eight.
    // The literal 8 in the next check pins the limit itself, so changing MaxChildren fails here.
    for (int i = 2; i <= ChildProfiles::MaxChildren; ++i) AddOrFail("Child " + std::to_string(i));
    ASSERT_EQ(Children().List().size(), 8u);
    R why = R::None;
    EXPECT_FALSE(Children().Add("Ninth", "animal_cat", why));
    EXPECT_EQ(why, R::Full);
    // Once one goes, there is room again.
    EXPECT_EQ(Children().Remove(ChildProfiles::FirstChildId), R::None);
    // Success is read from the returned child, because `why` still held Full from the refused call
    // when it was passed in. The list is full again afterwards, this time without the first child.
    EXPECT_TRUE(Children().Add("Ninth", "animal_cat", why));
    EXPECT_EQ(Children().List().size(), 8u);
}

// Follows the choice through two runs. The choice for this run is process state and goes with a
// restart; the last chosen child is stored and survives it. The picker is due when there are
// several children and none was chosen in this run.
TEST_F(ChildProfilesTest, ThePickerOpensForTwoAndOffersTheLastChosenFirst) {
    EXPECT_FALSE(Children().PickerDue());  // one child: the game starts as it always did
    const int32_t noa = AddOrFail("Noa");
    const int32_t kai = AddOrFail("Kai");
    EXPECT_TRUE(Children().PickerDue());
    EXPECT_EQ(Children().LastChosen(), ChildProfiles::FirstChildId);
    // An unknown id is refused and does not count as a choice, so the picker stays due.
    EXPECT_FALSE(Children().Choose(99));
    EXPECT_TRUE(Children().PickerDue());
    EXPECT_TRUE(Children().Choose(kai));
    EXPECT_FALSE(Children().PickerDue());
    EXPECT_EQ(Children().Current(), kai);

    Restart();  // next run: the picker again, Kai first
    EXPECT_TRUE(Children().PickerDue());
    EXPECT_EQ(Children().LastChosen(), kai);
    // Before anyone is chosen, the current child is the last chosen one, so values read this early
    // belong to Kai.
    EXPECT_EQ(Children().Current(), kai);

    // The last chosen child removed: the first of the others comes first.
    EXPECT_EQ(Children().Remove(kai), R::None);
    EXPECT_EQ(Children().LastChosen(), ChildProfiles::FirstChildId);
    EXPECT_EQ(Children().Current(), ChildProfiles::FirstChildId);
    EXPECT_TRUE(Children().Choose(noa));
    // Noa was chosen in this run, unlike Kai above, who was merely remembered from the run before.
    // Both cases fall back to the first child.
    EXPECT_EQ(Children().Remove(noa), R::None);  // the child playing now goes
    EXPECT_EQ(Children().Current(), ChildProfiles::FirstChildId);
}

TEST_F(ChildProfilesTest, EachChildHasTheirOwnProgressAndOptionsAndTheDeviceOneLanguage) {
    const int32_t noa = AddOrFail("Noa");
    PlayerInfo::Instance().SetNumberRange(PlayerInfo::Ranges::Fifteen);
    PlayerInfo::Instance().AddCompletedTaskData(Activities::X1PLUSX2Type, 4);
    // Progress needs this explicit Save before the change of child. The option setters below have
    // no such call, yet their values come back after the restart too.
    PlayerInfo::Instance().Save();
    ParentsOptions::Instance().SetSoundVolume(0.25f);
    ParentsOptions::Instance().SetLanguage("de");
    OptionsProvider::Instance().SetTextSize(150);

    // The order matters: the choice decides whose values are read, and the reset makes the classes
    // read them again. Without the reset they could go on holding the first child's values. Unlike
    // Restart, this reset stays within the run, so the choice holds.
    ASSERT_TRUE(Children().Choose(noa));
    ProcessState::ResetForNextScene();  // the chosen child's game starts
    // Noa gets the defaults 10, 1.0 and 100, not the first child's 15, 0.25 and 150. Language is
    // the exception: it belongs to the device, so "de" is seen by both.
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 10);
    EXPECT_TRUE(PlayerInfo::Instance().CompletedTasksData().empty());
    EXPECT_FLOAT_EQ(ParentsOptions::Instance().SoundVolume(), 1.0f);
    EXPECT_EQ(OptionsProvider::Instance().TextSize(), 100);
    EXPECT_EQ(ParentsOptions::Instance().Language(), "de");
    PlayerInfo::Instance().SetNumberRange(PlayerInfo::Ranges::Twenty);
    PlayerInfo::Instance().Save();

    Restart();
    // No scene reset is needed here, because nothing has been read since the restart.
    ASSERT_TRUE(Children().Choose(ChildProfiles::FirstChildId));
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 15);
    EXPECT_EQ(PlayerInfo::Instance().CompletedTasksData().size(), 1u);
    EXPECT_FLOAT_EQ(ParentsOptions::Instance().SoundVolume(), 0.25f);
    EXPECT_EQ(OptionsProvider::Instance().TextSize(), 150);
    Restart();
    ASSERT_TRUE(Children().Choose(noa));
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 20);
}

/// Sets every option a child has through the classes that own them.
void SetEveryChildValue() {
    // Writes for whichever child is chosen at the moment. The removal test compares the number of
    // keys written with ChildValueNames(), so a value added to that list needs a setter call here
    // as well.
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetNumberRange(PlayerInfo::Ranges::Fifteen);
    player.AddCompletedTaskData(Activities::X1PLUSX2Type, 4);
    player.SetTutorialComplete(true);
    player.SetGameComplete(true);
    player.Save();
    OptionsProvider& options = OptionsProvider::Instance();
    options.SetPractiseMissed(true);
    options.SetTextSize(125);
    options.SetFollowChild(true);
    options.SetLowestRange(1);
    options.SetHighestRange(1);
    options.SetRangeMove(R"({"at":1,"to":15,"right":19,"of":20})");
    ParentsOptions::Instance().SetSoundVolume(0.5f);
    ParentsOptions::Instance().SetSpokenTasks(false);
}

TEST_F(ChildProfilesTest, RemovingAChildTakesEveryValueOfTheirsAndNothingElse) {
    const int32_t noa = AddOrFail("Noa");
    const std::string prefix = ChildProfiles::KeyPrefix(noa);
    ASSERT_TRUE(Children().Choose(noa));
    ProcessState::ResetForNextScene();
    SetEveryChildValue();
    const std::size_t written = KeysFrom(prefix).size();
    // Each value takes two keys, one ending in "Value" and one in "Type". A name in the list that
    // was not written, or a key written under the prefix but not listed, breaks the equality.
    EXPECT_EQ(written, 2 * ChildProfiles::ChildValueNames().size());
    ASSERT_TRUE(Children().Choose(ChildProfiles::FirstChildId));
    ProcessState::ResetForNextScene();
    SetEveryChildValue();
    ParentsOptions::Instance().SetLanguage("fr");
    // Counted once both children have all their values and the language is set. After the removal
    // the total must fall by exactly Noa's keys: a smaller drop means leftovers, a larger one
    // means that something of the first child or the device went too.
    const std::size_t before = store->Values().size();

    EXPECT_EQ(Children().Remove(noa), R::None);
    EXPECT_EQ(KeysFrom(prefix), std::vector<std::string>{});
    EXPECT_EQ(store->Values().size(), before - written);

    // The first child's values have no prefix; removing them keeps the device's own.
    AddOrFail("Kai");
    // Kai had to be added first, since the only child can't be removed.
    EXPECT_EQ(Children().Remove(ChildProfiles::FirstChildId), R::None);
    for (const std::string& name : ChildProfiles::ChildValueNames())
        EXPECT_FALSE(store->HasKey(name + "Value")) << name;
    EXPECT_EQ(ParentsOptions::Instance().Language(), "fr");
    // One of the device's own keys is enough to show that removing unprefixed values did not empty
    // the store.
    EXPECT_TRUE(store->HasKey("LaunchCountValue") || store->HasKey("ProfilesValue"));
}

TEST_F(ChildProfilesTest, RemovingAChildDeletesTheirHistoryFile) {
    const fs::path folder = fs::path(STARSUMS_TEST_TMP) / "profiles" / "history";
    // A history left by an earlier run would spoil the count of 1 at the end.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path prefs = folder / "prefs.sqlite";
    // Tells the profiles where history files belong. The preferences themselves stay in the memory
    // store; the path serves as the place beside which the histories lie.
    Children().SetPreferencesFile(prefs);
    const int32_t noa = AddOrFail("Noa");
    const fs::path first = ChildProfiles::HistoryFile(prefs, ChildProfiles::FirstChildId);
    const fs::path noas = ChildProfiles::HistoryFile(prefs, noa);
    // The first child's history is the file a device of one player already has, so its answers
    // carry on without being moved.
    EXPECT_EQ(first, AnswerHistory::FileBeside(prefs));
    EXPECT_NE(noas, first);
    // One answer each. Checking that Noa's file exists before the removal is what gives its
    // absence afterwards a meaning.
    for (int32_t id : {ChildProfiles::FirstChildId, noa}) {
        AnswerRecord record;
        record.correct = true;
        ASSERT_TRUE(Children().OpenHistory(id)->Record(record));
    }
    ASSERT_TRUE(fs::exists(noas));
    EXPECT_EQ(Children().Remove(noa), R::None);
    EXPECT_FALSE(fs::exists(noas));
    // Still one answer: the first child's history was neither deleted nor mixed with Noa's.
    EXPECT_EQ(Children().OpenHistory(ChildProfiles::FirstChildId)->Count(), 1);
}

// --- a device of one player becomes the first child's ---

/// Today's values of a device that has one player.
void WriteTodaysValues(PreferencesStore& s) {
    // Writes one value the way the store lays it out. The variant holds a single type, so just one
    // of the three branches writes; the tag is passed separately because a Boolean is stored as an
    // int. For example, put("MaxNumberName", "Int", 15) stores MaxNumberNameValue = 15 and
    // MaxNumberNameType = "Int".
    auto put = [&s](const std::string& name, const char* tag, PreferenceValue value) {
        if (auto* i = std::get_if<int32_t>(&value)) s.SetInt(name + "Value", *i);
        if (auto* f = std::get_if<float>(&value)) s.SetFloat(name + "Value", *f);
        if (auto* t = std::get_if<std::string>(&value)) s.SetString(name + "Value", *t);
        s.SetString(name + "Type", tag);
    };
    put("MaxNumberName", "Int", 15);
    put("CompletedTasksName", "String", std::string(R"([{"form":"X1PLUSX2Type","id":0}])"));
    put("TutorialCompletedName", "Boolean", 1);
    put("SoundVolume", "Float", 0.5f);
    put("Language", "String", std::string("it"));
    put("LaunchCount", "Int", 7);
    // Everything must be written before the step under test begins, so that a kill can hit the
    // step but not this preparation.
    s.Flush();
}

/// Every value of today's file as the new game reads it, for the first child.
void ExpectTodaysValues() {
    // Mirrors WriteTodaysValues, so the two change together. The values differ from the defaults
    // where it counts, such as 15 against 10 and volume 0.5 against 1.0, so a read that fell back
    // to defaults would not pass.
    EXPECT_EQ(OptionsProvider::Instance().MaxNumber(), 15);
    EXPECT_EQ(OptionsProvider::Instance().CompletedTasks(), R"([{"form":"X1PLUSX2Type","id":0}])");
    EXPECT_TRUE(OptionsProvider::Instance().TutorialCompleted());
    EXPECT_FLOAT_EQ(ParentsOptions::Instance().SoundVolume(), 0.5f);
    EXPECT_EQ(ParentsOptions::Instance().Language(), "it");
    EXPECT_EQ(OptionsProvider::Instance().LaunchCount(), 7);
}

TEST_F(ChildProfilesTest, TodaysFileBecomesTheFirstChildsKeepingEveryValue) {
    const fs::path folder = fs::path(STARSUMS_TEST_TMP) / "profiles" / "today";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path prefs = folder / "prefs.sqlite";
    {
        // The inner scope closes this store before the same file is opened again below.
        SqlitePreferencesStore today(prefs);
        WriteTodaysValues(today);
    }

    Preferences::Use(std::make_unique<SqlitePreferencesStore>(prefs));
    ExpectTodaysValues();  // read before the step: the same values
    EXPECT_TRUE(Children().Migrate());
    // The return value says whether this call did the step, so a second call on the same store
    // reports false.
    EXPECT_FALSE(Children().Migrate());  // once only
    // Lets go of the store and reopens it from the file, so the checks below see what was really
    // written and not what was held in memory.
    Preferences::Use(nullptr);

    Restart();
    Preferences::Use(std::make_unique<SqlitePreferencesStore>(prefs));
    ASSERT_EQ(Children().List().size(), 1u);
    EXPECT_EQ(Children().Current(), ChildProfiles::FirstChildId);
    EXPECT_FALSE(Children().PickerDue());
    ExpectTodaysValues();
    // PlayerInfo builds its progress from the same stored text, so the values must also survive
    // its parsing, not just compare equal as strings.
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 15);
    EXPECT_EQ(PlayerInfo::Instance().CompletedTasksData().size(), 1u);
}

TEST_F(ChildProfilesTest, DamagedListsLetTheFirstChildPlayAndAreSetAsideNotOverwritten) {
    struct Case {
        const char* what;
        std::string stored;
        std::vector<int32_t> ids;
        bool logsError;
    };
    // In the third case the second 4, the 0 and the entry without an id are dropped, leaving {1,
    // 4}. Its "next" of 2 lies below the id 4 in use, so it can't be relied on alone. Dropping
    // entries is no error; text that can't be read as a list is. Where no entry survives, the
    // first child stands in, since somebody must be able to play.
    const std::vector<Case> cases = {
        {"not JSON", "{\"children\": [", {1}, true},
        {"not a list", R"({"children": 3})", {1}, true},
        {"duplicate and invalid ids",
         R"({"next":2,"last":4,"children":[{"id":1,"name":"A","picture":"animal_cat"},)"
         R"({"id":4,"name":"B","picture":"animal_dog"},{"id":4,"name":"C"},{"id":0,"name":"D"},{"name":"E"}]})",
         {1, 4},
         false},
        {"no children left", R"({"children":[{"id":-3}]})", {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the list read in the previous case before a new store takes its place. From here
        // on the fixture's `store` must not be used.
        Restart();
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PreferencesStore& s = Preferences::Store();
        s.SetString("ProfilesValue", c.stored);
        s.SetString("ProfilesType", "String");
        // Must exist before List(), which is the call that reads the damaged text and reports it.
        LogCapture log;
        std::vector<int32_t> ids;
        for (const ChildProfile& child : Children().List()) ids.push_back(child.id);
        EXPECT_EQ(ids, c.ids);
        // A new child never takes an id in use, however low the stored "next" was.
        const int32_t added = AddOrFail("New");
        for (int32_t id : c.ids) EXPECT_NE(added, id);
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "cannot be read") > 0, c.logsError);
        if (c.logsError) {
            // Adding a child writes a new list over the damaged one, so the old text has to be
            // found unchanged under a key of its own.
            EXPECT_EQ(s.GetString("ProfilesDamagedValue"), c.stored);
        }
        // Said when the list is read and again when the change sets it aside.
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "cannot be read") > 0, c.logsError);
    }
}

// A game killed at any moment while the one-player file becomes the first child's leaves a file that
// opens, holds every one of today's values, and holds the whole list or none of it.
TEST_F(ChildProfilesTest, KillsDuringTheStepLeaveItDoneOrNotStarted) {
    const fs::path folder = fs::path(STARSUMS_TEST_TMP) / "profiles" / "kills";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path prefs = folder / "prefs.sqlite";
    // The fixed seed repeats the same delays, though where each kill lands still depends on the
    // machine.
    std::mt19937 random(20270105);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    int done = 0, notStarted = 0;
    for (int round = 0; round < 40; ++round) {
        // SQLite keeps recent writes in the -wal file and its index in -shm. A killed process
        // leaves them behind, and beside a new database they could bring in content from the round
        // before, so all three go together.
        for (const char* side : {"", "-wal", "-shm"}) fs::remove(prefs.string() + side);
        {
            SqlitePreferencesStore today(prefs);
            WriteTodaysValues(today);
        }
        // The parent has no SQLite store open here: the scope above closed this one and the end of
        // each round drops the last. An SQLite connection must not be carried across a fork, so
        // the child opens its own.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetEchoToStderr(false);
            Preferences::Use(std::make_unique<SqlitePreferencesStore>(prefs));
            ChildProfiles::Instance().Migrate();
            // Keeps the child from running on into the test framework, and makes every round end
            // by the kill, even when the step finished long before.
            for (;;) pause();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // SIGKILL can't be caught, so no destructor or flush runs in the child.
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone, and its file locks with it, before the parent opens the file.
        // The status then shows that it ended by a signal and did not exit by itself.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        Restart();
        auto opened = std::make_unique<SqlitePreferencesStore>(prefs);
        ASSERT_TRUE(opened->IsPersistent()) << "round " << round;
        // Read straight from the store, before ChildProfiles can supply a first child for a
        // missing list, and before the store is moved away.
        const std::string list = opened->GetString("ProfilesValue");
        Preferences::Use(std::move(opened));
        // Checked in both outcomes: whether or not the step was done, the player's values must
        // read the same.
        ExpectTodaysValues();
        if (list.empty()) {
            ++notStarted;
        } else {
            ++done;
            EXPECT_EQ(Preferences::Store().GetString("ProfilesType"), "String") << "round " << round;
            // The whole list, not a part of it that reads as the first child anyway.
            const auto json = JsonValue::Parse(list);
            ASSERT_TRUE(json && json->Get("children").IsArray()) << list;
            EXPECT_EQ(json->Get("children").Elements().size(), 1u) << list;
            EXPECT_EQ(json->GetInt("version"), ChildProfiles::StoredVersion) << list;
        }
        Preferences::Use(nullptr);
    }
    // The split between the two outcomes depends on timing, so it is recorded in the test report
    // and not checked.
    EXPECT_EQ(done + notStarted, 40);
    RecordProperty("done", done);
    RecordProperty("notStarted", notStarted);
}

}  // namespace
}  // namespace ss
