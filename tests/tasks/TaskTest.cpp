/*
 * Checks how a Task turns a template such as "#X1# + #X2# = ?" into an exercise: finding and
 * replacing the placeholders, drawing numbers for the rule, computing the answer and picking the
 * number clips. OperationType draws the numbers for given limits, while Init also fills the text
 * and the audio slots. The fixture gives each test an empty in-memory store, a fresh PlayerInfo
 * and a fixed random seed, so draws repeat from run to run. Tests of clips and of the database
 * also create an Engine and capture the log to count exact messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/DataBase.h"
#include "tasks/PlayerInfo.h"
#include "tasks/Task.h"

namespace ss {
namespace {

class TaskTest : public testing::Test {
  protected:
    void SetUp() override {
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PlayerInfo::ResetInstance();
        Random::Seed(20240611);
    }
    // gtest calls this even when an ASSERT has ended the test body early, so cleanup that must not
    // be missed belongs here and not at the end of a test.
    void TearDown() override {
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        Resources::Reset();
    }
};

// first and second are the zero-based word positions of #X1# and #X2#, or -1 where the placeholder
// is not a word of its own.
struct TextCase {
    std::string templateText;
    std::string text;
    int first;
    int second;
};

TEST_F(TaskTest, TextRecordsNumberWordsAndReplacesPlaceholders) {
    const std::vector<TextCase> cases = {
        {"#X1# + #X2# = ?", "3 + 5 = ?", 0, 2},
        // Two blanks make an empty word, so "#X1#" is word 3, not 2.
        {"Mia has  #X1# . #X2# more", "Mia has  3 . 5 more", 3, 5},
        // A placeholder with "?" attached is no word of its own, yet it is replaced.
        {"#X1# + ? = #X2#?", "3 + ? = 5?", 0, -1},
        {"How many ?", "How many ?", -1, -1},
        // No-break, thin and narrow no-break spaces separate words like blanks (French puts one before
        // "?"), and a "−" is a word of one character.
        {"Il a\u00a0#X1#\u2009\u2212\u202f#X2#\u202f?", "Il a\u00a03\u2009\u2212\u202f5\u202f?", 2, 4},
    };
    for (const TextCase& c : cases) {
        TaskText text(c.templateText);
        text.Init(3, 5);
        EXPECT_EQ(text.TextData(), c.text) << c.templateText;
        EXPECT_EQ(text.FirstNumberIndex(), c.first) << c.templateText;
        EXPECT_EQ(text.SecondNumberIndex(), c.second) << c.templateText;
        // Filling in the numbers must not touch the template, because a later Init needs the
        // placeholders again.
        EXPECT_EQ(text.Template(), c.templateText);
    }
}

TEST_F(TaskTest, WordsSplitAtUnicodeWhiteSpace) {
    EXPECT_EQ(TaskText::SplitWords("a\u00a0b\u2009c\u202fd e"),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Other characters outside ASCII stay inside their word, and consecutive separators give empty words.
    EXPECT_EQ(TaskText::SplitWords("\u00e9t\u00e9\u00a0\u00a0\u2212"),
              (std::vector<std::string>{"\u00e9t\u00e9", "", "\u2212"}));
}

TEST_F(TaskTest, ConstructorsTakeUpToTwoIconNames) {
    const Task none(Activities::X1PLUSX2Type, TaskTypes::X1plusX2, TaskAudio(), "",
                    std::vector<std::string>{});
    const Task one(Activities::X1PLUSX2Type, TaskTypes::X1plusX2, TaskAudio(), "", {"apple"});
    // One name more than a task can hold; the third is dropped without shifting the first two.
    const Task three(Activities::X1PLUSX2Type, TaskTypes::X1plusX2, TaskAudio(), "",
                     {"apple", "pear", "plum"});
    EXPECT_EQ(none.FirstIconName() + "|" + none.SecondIconName(), "|");
    EXPECT_EQ(one.FirstIconName() + "|" + one.SecondIconName(), "apple|");
    EXPECT_EQ(three.FirstIconName() + "|" + three.SecondIconName(), "apple|pear");
    const Task defaults;
    EXPECT_EQ(defaults.Id(), Task::INVALID_VALUE);
    EXPECT_EQ(defaults.Answer(), Task::INVALID_VALUE);
    EXPECT_EQ(defaults.Type(), TaskTypes::none);
    // Even a default task has its five audio slots, so code may index slots 1 and 3, where the
    // number clips go, before Init has run.
    EXPECT_EQ(defaults.Audio().size(), 5u);
    EXPECT_EQ(defaults.GetAudioTask().GetTimingsData().size(), 3u);
}

// Many draws with a fixed seed: every bound holds, and the extremes are reached, so an off-by-one in either
// direction shows.
TEST_F(TaskTest, GeneratedNumbersStayWithinTheRangeAndReachItsBounds) {
    for (int range : {10, 20}) {
        const NumberConstants constants(range);
        Task plus(Activities::X1PLUSX2Type, TaskTypes::X1plusX2, TaskAudio(), "", std::vector<std::string>{});
        Task minus(Activities::X1MINUSX2Type, TaskTypes::X1minusX2, TaskAudio(), "",
                   std::vector<std::string>{});
        // The unknown number here is the second operand, as in 3 + ? = 8. The rule X2minusX1
        // therefore makes the answer x2 - x1, with x2 as the larger number.
        Task reversed(Activities::X1PLUSQUESTIONType, TaskTypes::X2minusX1, TaskAudio(), "",
                      std::vector<std::string>{});
        std::set<int> sums;
        std::set<int> differences;
        std::set<int> smaller;
        for (int i = 0; i < 3000; ++i) {
            const TaskArgument p = plus.OperationType(constants);
            // Both operands are at least 2, which makes 4 the smallest possible sum. ASSERT stops
            // at the first bad draw instead of reporting thousands.
            ASSERT_GE(std::min(p.x1, p.x2), 2);
            ASSERT_LE(plus.Answer(), range);
            ASSERT_EQ(plus.Answer(), p.x1 + p.x2);
            sums.insert(plus.Answer());

            const TaskArgument m = minus.OperationType(constants);
            ASSERT_GE(m.x2, 2);
            ASSERT_LE(m.x1, range);
            // The difference is at least 2, and so is x2. With x1 at most 10, both the difference
            // and x2 can therefore reach 8 but no more.
            ASSERT_GE(m.x1 - m.x2, 2);
            ASSERT_EQ(minus.Answer(), m.x1 - m.x2);
            differences.insert(minus.Answer());
            smaller.insert(m.x2);

            const TaskArgument r = reversed.OperationType(constants);
            ASSERT_GE(r.x2 - r.x1, 2);
            ASSERT_GE(r.x1, 2);
            ASSERT_LE(r.x2, range);
            ASSERT_EQ(reversed.Answer(), r.x2 - r.x1);
        }
        // The sets are sorted, so begin and rbegin are the smallest and largest values drawn. For
        // a range of 10 that means sums from 4 to 10 and differences from 2 to 8.
        EXPECT_EQ(*sums.begin(), 4) << range;
        EXPECT_EQ(*sums.rbegin(), range) << range;
        EXPECT_EQ(*differences.begin(), 2) << range;
        EXPECT_EQ(*differences.rbegin(), range - 2) << range;
        EXPECT_EQ(*smaller.rbegin(), range - 2) << range;
    }
}

TEST_F(TaskTest, UnknownRuleWarnsAndKeepsTheAnswer) {
    Task task(Activities::X1MINUSQUESTIONType, TaskTypes::none, TaskAudio(), "#X1# - ? = #X2#",
              std::vector<std::string>{});
    LogCapture log;
    // A type without a rule gives the pair 0, 0 and one warning. The answer is not computed, so it
    // stays at its initial INVALID_VALUE.
    EXPECT_EQ(task.OperationType(NumberConstants(10)), (TaskArgument{0, 0}));
    EXPECT_EQ(log.Count(LogLevelKind::Warning,
                        "Task.Init: invalid type none, for task in activity X1MINUSQUESTIONType!"),
              1);
    EXPECT_EQ(task.Answer(), Task::INVALID_VALUE);
}

// A damaged stored range must neither hang the addition loop nor overflow.
TEST_F(TaskTest, OutOfBoundsRangeStillGivesValidNumbers) {
    Task plus(Activities::X1PLUSX2Type, TaskTypes::X1plusX2, TaskAudio(), "", std::vector<std::string>{});
    // -5, 0 and 3 lie below 4, the smallest sum of two numbers that are at least 2, so no draw
    // could satisfy them as they stand. 2147483647 is the largest 32-bit int, and adding to it
    // would overflow.
    for (int range : {-5, 0, 3, 2147483647}) {
        const TaskArgument p = plus.OperationType(NumberConstants(range));
        EXPECT_GE(std::min(p.x1, p.x2), 2) << range;
        // However large the requested range is, sums stay at 99 or below.
        EXPECT_LE(plus.Answer(), 99) << range;
    }
}

TEST_F(TaskTest, InitFillsTextAndNumberClipsFromTheResources) {
    Engine engine;
    Task task(Activities::X1PLUSX2Type, TaskTypes::X1plusX2, TaskAudio(), "#X1# + #X2# = ?",
              std::vector<std::string>{});
    LogCapture log;
    // Several rounds on one task show that Init starts from the template each time. If it worked
    // on the filled text, the second round would find no placeholders and keep the old numbers.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(task.Init());
        const std::vector<std::string> words = TaskText::SplitWords(task.Text());
        ASSERT_EQ(words.size(), 5u);
        // Checked before the clips are dereferenced below. The message names the folder, since a
        // missing resource folder is a likely cause.
        ASSERT_TRUE(task.Audio()[1] && task.Audio()[3]) << "no Numbers/ clips in " << Resources::Folder();
        // A clip is named after its number, so the clip in slot 1 must match word 0 of the text
        // and the one in slot 3 must match word 2.
        EXPECT_EQ(task.Audio()[1]->Name(), words[0]);
        EXPECT_EQ(task.Audio()[3]->Name(), words[2]);
        EXPECT_EQ(std::stoi(words[0]) + std::stoi(words[2]), task.Answer());
        EXPECT_EQ(log.Count(LogLevelKind::Info, "Answer = " + std::to_string(task.Answer())), 1);
        // Two rounds may draw the same answer; without clearing, the count for that message would
        // then be 2.
        log.Clear();
    }
    EXPECT_EQ(task.GetTaskText().Template(), "#X1# + #X2# = ?");
}

TEST_F(TaskTest, MissingNumberClipsAreLoggedAndSlotsKept) {
    Engine engine;
    const std::filesystem::path empty = std::filesystem::path(STARSUMS_TEST_TMP) / "task-no-numbers";
    std::filesystem::create_directories(empty);
    Resources::SetFolder(empty);
    // The type none makes both numbers 0, so the expected error text is known in advance and does
    // not depend on a random draw.
    Task task(Activities::X1PLUSX2Type, TaskTypes::none, TaskAudio(), "#X1# + #X2#",
              std::vector<std::string>{});
    LogCapture log;
    task.Init();
    EXPECT_EQ(log.Count(LogLevelKind::Error,
                        "TaskAudio.Init: can't load nubers clips 0 or 0, c1 = null, c2 = null"),
              1);
    // The slot is still there but empty, so playback code has to check a clip before using it. The
    // text is filled in all the same.
    EXPECT_FALSE(task.Audio()[1]);
    EXPECT_EQ(task.Text(), "0 + 0");
    Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
}

TEST_F(TaskTest, TaskNameIsFormSlashId) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    Engine engine;
    DataBase& db = engine.CreateNode("db").AddComponent<DataBase>();
    // Contains just one of the six task lists, which makes each of the other five report an error
    // of its own.
    db.ReadDocument(R"({"questionplusx1Tasks": [{"id": 12, "activity": "QUESTIONPLUSX1Type",
                        "type": "X2minusX1", "text": "? + #X1# = #X2#"}]})");
    // The missing lists do not stop the reading: the one that is present is still loaded.
    ASSERT_EQ(db.QuestionPlusX1TaskList().size(), 1u);
    // The first part is the activity, not the type "X2minusX1", so tasks of different forms may
    // share an id and still have different names.
    EXPECT_EQ(db.QuestionPlusX1TaskList()[0].GetTaskName(), "QUESTIONPLUSX1Type/12");
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "DataBase: the database document has no list 'questionminusx1Tasks'"),
              1);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "DataBase: the database document has no list 'x1minusquestionTasks'"),
              1);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "DataBase: the database document has no list 'x1minusx2Tasks'"),
              1);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "DataBase: the database document has no list 'x1plusquestionTasks'"),
              1);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "DataBase: the database document has no list 'x1plusx2Tasks'"),
              1);
}

}  // namespace
}  // namespace ss
