// The report of one child, of the child who played last, and of every child side by side, from the
// preferences file and the children's history files as the game leaves them.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/ProcessState.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "tasks/AdaptiveRange.h"
#include "tasks/AnswerHistory.h"
#include "tasks/ChildProfiles.h"
#include "tasks/OptionsProvider.h"
#include "tasks/ReportCommand.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

// Passed to the report as the current time, so the dates in the expected text do not depend on the
// clock.
constexpr int64_t kNow = 1'767'600'000'000;  // 2026-01-05, mid-day UTC

// The constructor plays the part of a finished game: it writes three children and their answers to
// disk, then lets go of the stores. The tests run the report on those files alone.
class ReportPerChildTest : public ::testing::Test {
  protected:
    ReportPerChildTest() {
        ProcessState::Reset();
        // The folder carries the name of the running test, so no two tests of this fixture share a
        // preferences file.
        folder = fs::path(STARSUMS_TEST_TMP) / "report-per-child" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        prefs = folder / "prefs.sqlite";
        Preferences::Use(std::make_unique<SqlitePreferencesStore>(prefs));
        ChildProfiles& children = ChildProfiles::Instance();
        children.SetPreferencesFile(prefs);
        children.Migrate();
        ChildProfiles::Refusal why;
        // No child has been added yet, so this succeeds only if a child with FirstChildId already
        // exists. It becomes Mia.
        EXPECT_EQ(children.Rename(ChildProfiles::FirstChildId, "Mia"), ChildProfiles::Refusal::None);
        // The comma and the quotes are there for the CSV report, which has to wrap the name in
        // quotes and double the inner ones.
        amir = children.Add("Amir, \"the Great\"", "animal_fox", why)->id;
        children.Add("Lena", "animal_owl", why);  // has not played yet
        // Mia: 3 answers, 2 right; Amir: 1 answer, wrong; Amir played last.
        Answers(ChildProfiles::FirstChildId, {true, false, true});
        Answers(amir, {false});
        children.Choose(amir);
        // The move is stored after Amir was chosen, so it counts as his. Its time and the numbers
        // 15, 19 and 20 return in the line "Numbers up to 15 since 2026-01-05: 19 of 20 right",
        // which Mia's report must not contain.
        RangeMove move{kNow - 1000, 10, 15, 19, 20};
        OptionsProvider::Instance().SetRangeMove(move.ToJson());  // Amir's
        Preferences::Use(nullptr);
        ProcessState::Reset();
    }
    ~ReportPerChildTest() override {
        ProcessState::Reset();
        Preferences::Use(nullptr);
    }
    // Writes one answer to 2 + 3 per flag, one second apart. The first is at kNow minus 59
    // seconds, so the order is fixed and these times lie before kNow.
    void Answers(int32_t child, std::initializer_list<bool> correct) {
        auto history = ChildProfiles::Instance().OpenHistory(child);
        int64_t at = kNow - 60'000;
        for (bool c : correct) {
            AnswerRecord r;
            r.answeredAt = at += 1000;
            r.x1 = 2;
            r.x2 = 3;
            r.answer = 5;
            r.typed = c ? "5" : "4";
            r.correct = c;
            ASSERT_TRUE(history->Record(r));
        }
    }
    struct Result {
        int status;
        std::string out, err;
    };
    // Runs the command inside the test with string streams, which keeps the report and the error
    // text apart.
    Result Report(const std::string& format, const std::string& child) {
        std::ostringstream out, err;
        const int status = ReportCommand::Run(prefs, format, std::nullopt, kNow, child, out, err);
        return {status, out.str(), err.str()};
    }

    fs::path folder, prefs;
    int32_t amir = 0;
};

TEST_F(ReportPerChildTest, OneChildTheLastOneOrAllSideBySide) {
    struct Case {
        const char* format;
        const char* child;
        std::vector<std::string> contains;
        std::vector<std::string> absent;
    };
    // An empty child name means the one who played last, and the output then has no heading or
    // child column. With a name or "all", text gets a "== name ==" heading and CSV a leading child
    // column.
    const std::vector<Case> cases = {
        // The child who played last, printed as a report of one player always was.
        {"text",
         "",
         {"All time: 1 done, 0 right", "Numbers up to 15 since 2026-01-05: 19 of 20 right"},
         {"==", "Mia"}},
        {"text", "Mia", {"== Mia ==\n", "All time: 3 done, 2 right"}, {"Amir", "Numbers up to"}},
        {"text",
         "all",
         {"== Mia ==\n", "== Amir, \"the Great\" ==\n", "== Lena ==\n", "All time: 3 done, 2 right",
          "All time: 1 done, 0 right"},
         {}},
        {"csv", "", {"time,form,"}, {"child,"}},
        {"csv",
         "all",
         {"child,time,form,", "\nMia,", "\n\"Amir, \"\"the Great\"\"\","},
         {"Lena,", "\r\ntime,"}},
        {"csv", "Mia", {"child,time,", "\nMia,"}, {"Amir"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.child);
        const Result r = Report(c.format, c.child);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const std::string& s : c.contains)
            EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;
        for (const std::string& s : c.absent)
            EXPECT_EQ(r.out.find(s), std::string::npos) << s << "\n" << r.out;
    }
    // CSV of all: a header and one row per answer of every child.
    const std::string csv = Report("csv", "all").out;
    // One header, three rows for Mia and one for Amir. Lena has no answers and so no row, and a
    // header repeated per child would raise the count.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 3 + 1);

    const Result json = Report("json", "all");
    const auto list = JsonValue::Parse(json.out);
    ASSERT_TRUE(list && list->IsArray()) << json.out;
    ASSERT_EQ(list->Elements().size(), 3u);
    // The children come in the order they were added, and parsing gives the quotes in the name
    // back unescaped. Unlike in the CSV, Lena is present here, with a total of 0.
    EXPECT_EQ(list->Elements()[1].GetString("child"), "Amir, \"the Great\"");
    EXPECT_EQ(list->Elements()[0].Get("report").Get("total").AsInt(), 3);
    EXPECT_EQ(list->Elements()[2].Get("report").Get("total").AsInt(), 0);
}

TEST_F(ReportPerChildTest, AnUnknownNameIsRefusedNamingTheChildren) {
    const Result r = Report("text", "Zoe");
    EXPECT_EQ(r.status, 1);
    // A refused name must leave the output empty, so that a caller never takes part of a report
    // for a whole one.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no child is named 'Zoe' (children: Mia, Amir, \"the Great\", Lena)"),
              std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace ss
