/*
 * Checks the parent's report from stored answers to printed output. Tests fill an in-memory
 * history at moments counted back from one fixed `kNow`, let AnswerReport::Build work out windows,
 * medians, missed tasks and advice, and compare the figures or the text, CSV and JSON that
 * ReportWriter makes of them. Days are local days, so tests with dated answers fix TZ before the
 * first answer is recorded. The last tests cover histories and preferences that cannot be read,
 * which must lead to a message and not to an empty report.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonValue.h"
#include "tasks/AnswerHistory.h"
#include "tasks/AnswerReport.h"
#include "tasks/ReportCommand.h"
#include "tasks/ReportWriter.h"

namespace ss {
namespace {

// All moments and spans here are in milliseconds, like the stored `answeredAt`.
constexpr int64_t kDay = 86'400'000;
constexpr int64_t kHour = 3'600'000;
// 2026-12-24T10:00:00Z
constexpr int64_t kNow = 1'798'106'400'000;

// Fixes the local time zone while it lives, then restores the former one, so that day borders do
// not depend on the machine or on the test run before.
class Zone {
  public:
    explicit Zone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~Zone() {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> saved;
};

// One stored answer of a fixture. A row that leaves out the last fields took 3 seconds, has
// nothing typed and belongs to the range up to 10.
struct Row {
    int64_t at;  // milliseconds since 1970 UTC
    Activities form;
    int32_t id;
    bool correct;
    double seconds = 3;
    std::string typed = "";
    int32_t maxNumber = 10;
};

struct Figures {
    int64_t done, right;
};

// A history and the report expected from it. The figures are those of the three windows in their
// order: today, this week, and the widest one.
struct Case {
    const char* name;
    const char* zone;
    std::vector<Row> rows;
    // Sets the widest window: empty means all time, 3 means today and the two days before.
    std::optional<int32_t> days;
    Figures today, week, widest;
    std::string widestName;
    // Empty means that no task at all may be listed as missed.
    std::optional<std::pair<Activities, int64_t>> firstMissed;  // form and wrong answers
    std::string advice;
};

constexpr auto Sum = Activities::X1PLUSX2Type;
constexpr auto Minus = Activities::X1MINUSX2Type;
constexpr auto Missing = Activities::X1PLUSQUESTIONType;

// The week is today and the six days before. In "several days" it holds the answer of today and
// four each from 2 and 6 days ago: 9 done, 1 + 2 + 1 = 4 right. The two from 7 days ago and the
// two from 40 days ago count only in all time: 13 done, 6 right. Missed tasks follow the widest
// window, so the missing addend has 2 + 3 + 2 = 7 wrong there, while the advice speaks of the
// week's 3 of 8.
std::vector<Case> Cases() {
    return {
        {"empty history",
         "UTC0",
         {},
         {},
         {0, 0},
         {0, 0},
         {0, 0},
         "all time",
         {},
         "No answers yet: play a few tasks and the report fills in."},
        {"one form",
         "UTC0",
         {{kNow - 4 * kHour, Sum, 0, true, 9},
          {kNow - 3 * kHour, Sum, 1, false, 2, "4"},
          {kNow - 2 * kHour, Sum, 1, true, 6},
          {kNow - kHour, Sum, 2, true, 4}},
         {},
         {4, 3},
         {4, 3},
         {4, 3},
         "all time",
         std::pair{Sum, int64_t{1}},
         "Everything practised this week is going well: 3 of 4 right."},
        {"several days",
         "UTC0",
         {{kNow - kHour, Sum, 0, true},
          {kNow - 2 * kDay, Missing, 3, true},
          {kNow - 2 * kDay + 1, Missing, 3, false},
          {kNow - 2 * kDay + 2, Missing, 3, false},
          {kNow - 2 * kDay + 3, Missing, 3, true},
          {kNow - 6 * kDay, Missing, 3, false},
          {kNow - 6 * kDay + 1, Missing, 3, true},
          {kNow - 6 * kDay + 2, Missing, 3, false},
          {kNow - 6 * kDay + 3, Missing, 3, false},
          {kNow - 7 * kDay, Minus, 1, true},
          {kNow - 7 * kDay + 1, Minus, 1, true},
          {kNow - 40 * kDay, Missing, 3, false},
          {kNow - 40 * kDay + 1, Missing, 3, false}},
         {},
         {1, 1},
         {9, 4},
         {13, 6},
         "all time",
         std::pair{Missing, int64_t{7}},
         "Missing-addend sums up to 10 are often wrong: 3 of 8 right this week."},
        // 23:59 and 00:01 local time (UTC+2) fall on two days, although both are 2026-12-23 in UTC.
        {"day boundary in local time",
         "EET-2",
         {{kNow - 12 * kHour - 60'000, Sum, 0, false, 3, "1"}, {kNow - 12 * kHour + 60'000, Sum, 0, true}},
         {},
         {1, 1},
         {2, 1},
         {2, 1},
         "all time",
         std::pair{Sum, int64_t{1}},
         "Too few answers this week to tell yet: 1 of 2 right."},
        // A clock set wrong once: an answer dated after today is in no dated window, only in all time.
        {"answer dated after today",
         "UTC0",
         {{kNow - kHour, Sum, 0, true}, {kNow + 2 * kDay, Sum, 1, false, 3, "1"}},
         {},
         {1, 1},
         {1, 1},
         {2, 1},
         "all time",
         std::pair{Sum, int64_t{1}},
         "Too few answers this week to tell yet: 1 of 1 right."},
        {"answer dated after today, last N days",
         "UTC0",
         {{kNow - kHour, Sum, 0, true}, {kNow + 2 * kDay, Sum, 1, false, 3, "1"}},
         3,
         {1, 1},
         {1, 1},
         {1, 1},
         "last 3 days",
         {},
         "Too few answers this week to tell yet: 1 of 1 right."},
        {"last N days",
         "UTC0",
         {{kNow - 2 * kDay, Sum, 0, true}, {kNow - 3 * kDay, Sum, 1, false}},
         3,
         {0, 0},
         {2, 1},
         {1, 1},
         "last 3 days",
         {},
         "Too few answers this week to tell yet: 1 of 2 right."},
    };
}

}  // namespace

TEST(AnswerReport, FiguresOfFixtureHistories) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Comes before the history is filled, because each answer is stored together with its
        // local day.
        Zone zone(c.zone);
        auto history = AnswerHistory::InMemory();
        for (const Row& r : c.rows) {
            AnswerRecord record;
            record.answeredAt = r.at;
            record.form = r.form;
            record.taskId = r.id;
            record.x1 = 3;
            record.x2 = 8;
            record.maxNumber = r.maxNumber;
            record.correct = r.correct;
            record.typed = r.typed;
            record.seconds = r.seconds;
            ASSERT_TRUE(history->Record(record));
        }
        const AnswerReport report = AnswerReport::Build(history->Database(), kNow, c.days);
        // Stops the test here if a window is missing, since the lines below index all three.
        ASSERT_EQ(report.windows.size(), 3u);
        const Figures got[] = {{report.windows[0].Done(), report.windows[0].Right()},
                               {report.windows[1].Done(), report.windows[1].Right()},
                               {report.windows[2].Done(), report.windows[2].Right()}};
        const Figures want[] = {c.today, c.week, c.widest};
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(got[w].done, want[w].done) << report.windows[static_cast<size_t>(w)].name;
            EXPECT_EQ(got[w].right, want[w].right) << report.windows[static_cast<size_t>(w)].name;
        }
        EXPECT_EQ(report.windows[2].name, c.widestName);
        // The total counts the whole history, also answers outside every window: "last N days" has
        // 2 stored but 1 in its widest window.
        EXPECT_EQ(report.total, static_cast<int64_t>(c.rows.size()));
        if (c.firstMissed) {
            ASSERT_FALSE(report.missed.empty());
            EXPECT_EQ(report.missed[0].form, c.firstMissed->first);
            EXPECT_EQ(report.missed[0].wrong, c.firstMissed->second);
        } else {
            EXPECT_TRUE(report.missed.empty());
        }
        EXPECT_EQ(report.advice, c.advice);
        for (const ReportWindow& w : report.windows) {
            for (const FormFigures& f : w.forms) {
                // A form without answers stays in the window, and its negative median tells "no
                // time known" from a real time.
                if (f.done == 0) {
                    EXPECT_LT(f.medianSeconds, 0);
                }
            }
        }
    }
}

TEST(AnswerReport, MedianIsTheMiddleTimeOrTheMeanOfTheMiddleTwo) {
    Zone zone("UTC0");
    auto history = AnswerHistory::InMemory();
    // A failed ASSERT inside the lambda leaves only the lambda; the test itself goes on.
    auto add = [&](Activities form, double seconds, int64_t at) {
        AnswerRecord r;
        r.answeredAt = at;
        r.form = form;
        r.seconds = seconds;
        ASSERT_TRUE(history->Record(r));
    };
    // Sums: 1, 2, 9 today and 30 a month ago; differences: 5, 7 a month ago.
    add(Sum, 9, kNow - 3);
    // The times are stored out of order (9, 1, 2), so a median taken in the order of storing would
    // give 1 instead of 2.
    add(Sum, 1, kNow - 2);
    add(Sum, 2, kNow - 1);
    add(Sum, 30, kNow - 30 * kDay);
    add(Minus, 7, kNow - 30 * kDay);
    add(Minus, 5, kNow - 30 * kDay);
    const AnswerReport report = AnswerReport::Build(history->Database(), kNow);
    EXPECT_DOUBLE_EQ(report.windows[0].forms[0].medianSeconds, 2);    // today: 1, 2, 9
    // An even count takes the mean of the middle two: (2 + 9) / 2 = 5.5, and (5 + 7) / 2 = 6 for
    // the differences below.
    EXPECT_DOUBLE_EQ(report.windows[2].forms[0].medianSeconds, 5.5);  // all: 1, 2, 9, 30
    EXPECT_DOUBLE_EQ(report.windows[2].forms[1].medianSeconds, 6);    // 5, 7
    // There were no differences today, hence no median.
    EXPECT_LT(report.windows[0].forms[1].medianSeconds, 0);
}

TEST(AnswerReport, MostMissedListsTheWrongAnswersGivenNewestFirst) {
    Zone zone("UTC0");
    auto history = AnswerHistory::InMemory();
    int64_t at = kNow - kHour;
    // Each call is one millisecond later than the one before, so the order of the calls is the
    // order in time.
    auto add = [&](Activities form, int32_t id, int32_t x1, int32_t x2, std::string typed, bool correct) {
        AnswerRecord r;
        r.answeredAt = at++;
        r.form = form;
        r.taskId = id;
        r.x1 = x1;
        r.x2 = x2;
        r.typed = std::move(typed);
        r.correct = correct;
        ASSERT_TRUE(history->Record(r));
    };
    // Task 4 gets four answers, three of them wrong. An empty answer counts as a wrong one like
    // any other.
    add(Missing, 4, 3, 8, "", false);
    add(Missing, 4, 3, 8, "6", false);
    add(Missing, 4, 3, 8, "5", true);
    add(Activities::QUESTIONMINUSX1Type, 2, 4, 5, "1", false);
    // The same form and id with other numbers still belongs to the same task, so each wrong answer
    // has to carry the sum it was given to.
    add(Missing, 4, 2, 9, "11", false);
    // Fifteen more tasks with one mistake each, so that there are more missed tasks than the
    // report shows and the list has to be cut.
    for (int id = 10; id < 25; ++id) add(Sum, id, 1, 1, "3", false);
    const AnswerReport report = AnswerReport::Build(history->Database(), kNow);
    ASSERT_EQ(report.missed.size(), static_cast<size_t>(AnswerReport::MissedShown));
    // Three mistakes against one for each other task put it first.
    const MissedTask& first = report.missed[0];
    EXPECT_EQ(first.form, Missing);
    EXPECT_EQ(first.taskId, 4);
    EXPECT_EQ(first.wrong, 3);
    EXPECT_EQ(first.answers, 4);
    ASSERT_EQ(first.wrongAnswers.size(), 3u);
    // The newest is the "11" given to 2 + ? = 9, then "6", then the empty one. The right "5" in
    // between is left out.
    EXPECT_EQ(first.wrongAnswers[0].shown, "2 + ? = 9");
    EXPECT_EQ(first.wrongAnswers[0].typed, "11");
    EXPECT_EQ(first.wrongAnswers[1].typed, "6");
    EXPECT_EQ(first.wrongAnswers[2].typed, "");
    // The sign is the real minus U+2212, not a hyphen, and the unknown stands in front.
    EXPECT_EQ(AnswerReport::Shown(Activities::QUESTIONMINUSX1Type, 4, 5), "? \u2212 4 = 5");
}

// Two separate rules. A field that starts like a formula gets an apostrophe in front, so a
// spreadsheet takes it as text; an equals sign further in, as in "3 + ? = 8", changes nothing. A
// field with a separator, quote, line break or outer space is put in quotes, with inner quotes
// doubled. Both can apply: -3,4 first becomes '-3,4 and is then quoted for its comma.
TEST(ReportWriter, CsvFieldsAreQuotedAndFormulasDefused) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"7", "7"}, Case{"", ""}, Case{"3 + ? = 8", "3 + ? = 8"}, Case{"a,b", "\"a,b\""},
          Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"two\nlines", "\"two\nlines\""},
          Case{" edge", "\" edge\""}, Case{"=1+2", "'=1+2"}, Case{"+1", "'+1"}, Case{"@SUM(A1)", "'@SUM(A1)"},
          Case{"-3,4", "\"'-3,4\""}, Case{"a;b", "\"a;b\""}}) {
        EXPECT_EQ(ReportWriter::CsvField(c.in), c.out) << c.in;
    }
}

TEST(ReportWriter, CsvHasOneRowPerAnswerAndJsonParses) {
    Zone zone("UTC0");
    auto history = AnswerHistory::InMemory();
    // One answer a day going back from today; only yesterday's is wrong, with nothing typed.
    for (int i = 0; i < 3; ++i) {
        AnswerRecord r;
        r.answeredAt = kNow - i * kDay;
        r.form = Missing;
        r.taskId = i;
        r.x1 = 3;
        r.x2 = 8;
        r.typed = i == 1 ? "" : "5";
        r.answer = 5;
        r.correct = i != 1;
        r.seconds = 2.5;
        ASSERT_TRUE(history->Record(r));
    }
    std::ostringstream all, recent;
    ASSERT_TRUE(ReportWriter::Csv(history->Database(), std::nullopt, all));
    // The second argument is the first local day to include. Starting yesterday leaves two
    // answers, which makes three lines with the header.
    ASSERT_TRUE(ReportWriter::Csv(history->Database(), AnswerHistory::LocalDay(kNow) - 1, recent));
    // Compared to the byte: newest first, lines ending in CR LF, the time with its offset from
    // UTC, seconds with two decimals, and an empty field where nothing was typed.
    EXPECT_EQ(
        all.str(),
        "time,form,task_id,shown,x1,x2,range,typed,answer,correct,seconds,voice_replayed,counting_used\r\n"
        "2026-12-24T10:00:00+00:00,X1PLUSQUESTIONType,0,3 + ? = 8,3,8,10,5,5,1,2.50,0,0\r\n"
        "2026-12-23T10:00:00+00:00,X1PLUSQUESTIONType,1,3 + ? = 8,3,8,10,,5,0,2.50,0,0\r\n"
        "2026-12-22T10:00:00+00:00,X1PLUSQUESTIONType,2,3 + ? = 8,3,8,10,5,5,1,2.50,0,0\r\n");
    const std::string recentText = recent.str();
    EXPECT_EQ(std::count(recentText.begin(), recentText.end(), '\n'), 3);

    std::ostringstream json;
    // The JSON is read back with the program's own parser, so the checks concern its content and
    // not its layout.
    ReportWriter::Json(AnswerReport::Build(history->Database(), kNow), json);
    const auto parsed = JsonValue::Parse(json.str());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Get("total").AsInt(), 3);
    // The third window is all time: two of the three answers were right.
    EXPECT_EQ(parsed->Get("windows").Elements()[2].GetInt("right"), 2);
    EXPECT_EQ(parsed->Get("mostMissed").Elements()[0].Get("wrongAnswers").Elements()[0].GetString("typed"),
              "");
}

// The text report's columns count characters as a reader sees them: the minus sign's three bytes are one
// place, and a translation cut inside its last character shows (and pads) as two marks.
TEST(ReportWriter, TextColumnsLineUpByCharactersNotBytes) {
    Zone zone("UTC0");
    auto history = AnswerHistory::InMemory();
    for (Activities form : {Sum, Minus}) {
        AnswerRecord r;
        r.answeredAt = kNow - kHour;
        r.form = form;
        r.correct = true;
        r.seconds = 3;
        ASSERT_TRUE(history->Record(r));
    }
    ReportWords words;
    // Stands in for a translation. One word comes back with the first two of the three bytes of a
    // character at its end, all others unchanged.
    words.text = [](std::string_view english) {
        return english == "Differences" ? std::string("Differences\xE2\x80") : std::string(english);
    };
    std::ostringstream out;
    ReportWriter::Text(AnswerReport::Build(history->Database(), kNow), out, words);
    const std::string text = out.str();
    const std::string figures = "1 of 1 right (100 %), median time 3.0 s\n";
    // The name column is 32 places wide: "Sums" is 4 and needs 28 spaces. "Differences" is 11 and
    // its two stray bytes count as one place each, so 19 spaces follow. Counting bytes for the
    // minus sign would shift the second line by two.
    EXPECT_NE(text.find("\n  a + b = ?  Sums" + std::string(28, ' ') + figures), std::string::npos) << text;
    EXPECT_NE(text.find("\n  a \u2212 b = ?  Differences\xE2\x80" + std::string(19, ' ') + figures),
              std::string::npos)
        << text;
}

// Stored numbers beyond 32 bits are printed as stored; a dated export ends today.
TEST(ReportWriter, CsvPrintsLargeNumbersWholeAndNothingAfterToday) {
    Zone zone("UTC0");
    auto history = AnswerHistory::InMemory();
    AnswerRecord r;
    r.answeredAt = kNow;
    r.form = Sum;
    ASSERT_TRUE(history->Record(r));
    // The same record again, dated two days ahead: it belongs in the full export but not in one
    // that ends today.
    r.answeredAt = kNow + 2 * kDay;
    ASSERT_TRUE(history->Record(r));
    // 4294967301 is 2^32 + 5 and would come out as 5 if cut to 32 bits; 2147483648 is one more
    // than a signed 32-bit number can hold.
    ASSERT_TRUE(history->Database().Exec(
        "UPDATE answers SET task_id = 4294967301, x1 = 3000000000, x2 = -3000000000, answer = 2147483648 "
        "WHERE id = 1"));
    std::ostringstream all, dated;
    ASSERT_TRUE(ReportWriter::Csv(history->Database(), std::nullopt, all));
    EXPECT_NE(
        all.str().find(",4294967301,3000000000 + -3000000000 = ?,3000000000,-3000000000,10,,2147483648,"),
        std::string::npos)
        << all.str();
    // The days from six days ago up to today, both included.
    ASSERT_TRUE(ReportWriter::Csv(history->Database(), AnswerHistory::LocalDay(kNow) - 6, dated,
                                  AnswerHistory::LocalDay(kNow)));
    const std::string text = dated.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;  // the header and today's answer
}

// A history the report cannot read says so, on the page as from the command line, instead of showing
// an empty report.
TEST(AnswerReport, AHistoryThatCannotBeReadIsReportedNotShownEmpty) {
    // The setup function reports success without making any tables, so the database opens but the
    // report's queries find nothing to read from.
    auto bare = SqliteDatabase::InMemory("test", [](SqliteDatabase&, std::string&, bool&) { return true; });
    ASSERT_TRUE(bare);
    const AnswerReport report = AnswerReport::Build(*bare, kNow);
    EXPECT_FALSE(report.problem.empty());
    // rfind from position 0 tests whether the advice starts with this text; what follows is left
    // open.
    EXPECT_EQ(report.advice.rfind("The answer history cannot be read", 0), 0u) << report.advice;
}

TEST(ReportCommand, RefusesWhatItCannotRead) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(STARSUMS_TEST_TMP) / "report-command-refuses";
    // Leftovers have to go first: mkfifo fails when its path already exists.
    fs::remove_all(folder);
    fs::create_directories(folder / "prefs-folder");
    const fs::path prefs = folder / "prefs.sqlite";
    // The command is given only the preferences' path, so the spoiled history must lie where
    // FileBeside puts it.
    const fs::path history = AnswerHistory::FileBeside(prefs);
    struct Case {
        const char* name;
        std::function<void()> make;
        fs::path prefs;
        const char* said;
    };
    // Each case prepares its own obstacle. Opening a FIFO that has no writer would block, so the
    // command has to look at the kind of file before it reads. In the last case there is no
    // history at all, and the preferences path itself is refused.
    const std::vector<Case> cases = {
        {"damaged history", [&] { std::ofstream(history, std::ios::binary) << std::string(4096, '\x5a'); },
         prefs, "not a database"},
        {"history that is a FIFO", [&] { ASSERT_EQ(mkfifo(history.c_str(), 0600), 0); }, prefs,
         "not a regular file"},
        {"preferences that are a folder", [] {}, folder / "prefs-folder", "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left behind; a path that does not exist is no error here.
        fs::remove(history);
        c.make();
        std::ostringstream out, err;
        EXPECT_EQ(ReportCommand::Run(c.prefs, "text", std::nullopt, kNow, "", out, err), 1);
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        // Unreadable content must not be described as a matter of versions, which would mislead
        // the reader about the cause.
        EXPECT_EQ(err.str().find("schema version"), std::string::npos) << err.str();
        // Nothing may reach the normal output, so a script that saves it does not end up with half
        // a report.
        EXPECT_EQ(out.str(), "");
    }
    fs::remove_all(folder);
}

}  // namespace ss
