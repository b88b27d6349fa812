// The report from the command line: the real executable plays right and wrong answers headless over a
// preferences file, then `--report` over the same file prints them, without a window.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/JsonValue.h"

namespace {

namespace fs = std::filesystem;

struct Output {
    // Stays -1 when the executable is not named, the pipe cannot be opened or the process ends by
    // a signal, so a check against 0, 1 or 2 fails in each of these cases.
    int status = -1;
    std::string text;
};

/// Runs the executable with `arguments` (dummy video and audio drivers); standard output only.
Output Starsums(const std::string& arguments) {
    const char* exe = std::getenv("STARSUMS_EXE");
    Output out;
    if (!exe) return out;
    const std::string command =
        std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ") + exe + " " +
        arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
    // Closing waits for the process and yields its raw wait status, which holds an exit code only
    // after a normal exit. The output is read to its end first, so the process cannot block on a
    // full pipe.
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// An empty folder of its own for each name. History left by an earlier run would add to the
// counts, which the tests compare exactly.
fs::path Folder(const std::string& name) {
    fs::path folder = fs::path(STARSUMS_TEST_TMP) / "e2e-report-command" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

}  // namespace

TEST(ReportCommand, AnswersPlayedHeadlessShowInTheReportOfTheSamePreferencesFile) {
    ASSERT_NE(std::getenv("STARSUMS_EXE"), nullptr);
    const fs::path folder = Folder("played");
    const fs::path prefs = folder / "prefs.sqlite";
    const fs::path script = folder / "play.script";
    // The first task is 2 + 3: an empty answer, a wrong 4, then 5; the second (3 + 4) is answered 7.
    std::ofstream(script) << "frames 10\n"
                             "tap Game/Application/GamePage/Controls/Play\n"
                             "wait 1.5\n"
                             "expect Game/Application/GamePage GamePage.answer 5\n"
                             "key Return\nwait 1.1\n"
                             "key 4\nkey Return\nwait 1.1\n"
                             "key 5\nkey Return\nwait 2.5\n"
                             "expect Game/Application/GamePage GamePage.answer 7\n"
                             "key 7\nkey Return\nwait 1.5\n";
    // Play and report share nothing but the files: this process has ended before the first report
    // starts, so what the report shows must have been written to disk.
    const Output play = Starsums("--headless --script " + script.string() + " --prefs " + prefs.string());
    ASSERT_EQ(play.status, 0) << play.text;
    // The history lies beside the preferences and takes its name from them: prefs.sqlite gives
    // prefs.history.sqlite.
    EXPECT_TRUE(fs::exists(folder / "prefs.history.sqlite"));

    const Output json = Starsums("--report --format json --prefs " + prefs.string());
    ASSERT_EQ(json.status, 0);
    const auto report = ss::JsonValue::Parse(json.text);
    ASSERT_TRUE(report) << json.text;
    // Each press of Return counts as an answer, the empty one too: "", 4, 5 and 7 make 4 done, of
    // which 5 and 7 are right.
    EXPECT_EQ(report->Get("total").AsInt(), 4);
    const ss::JsonValue today = report->Get("windows").Elements()[0];
    EXPECT_EQ(today.GetString("name"), "today");
    EXPECT_EQ(today.GetInt("done"), 4);
    EXPECT_EQ(today.GetInt("right"), 2);
    // Both tasks are sums of the same form, so this one entry holds all four answers.
    const ss::JsonValue sums = today.Get("forms").Elements()[0];
    EXPECT_EQ(sums.GetString("form"), "X1PLUSX2Type");
    EXPECT_EQ(sums.GetInt("done"), 4);
    // Only the first task was missed, twice; the second was right at once and must not be listed.
    // The size is asserted before the element is read.
    const auto missed = report->Get("mostMissed").Elements();
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].GetInt("taskId"), 0);
    EXPECT_EQ(missed[0].GetInt("wrong"), 2);
    const auto wrong = missed[0].Get("wrongAnswers").Elements();
    ASSERT_EQ(wrong.size(), 2u);
    // The 4 is listed before the empty answer, although the script gives the empty one first.
    EXPECT_EQ(wrong[0].GetString("shown"), "2 + 3 = ?");
    EXPECT_EQ(wrong[0].GetString("typed"), "4");
    EXPECT_EQ(wrong[1].GetString("typed"), "");

    const Output csv = Starsums("--report --format csv --days 1 --prefs " + prefs.string());
    ASSERT_EQ(csv.status, 0);
    // One line end more than the four answers played.
    EXPECT_EQ(std::count(csv.text.begin(), csv.text.end(), '\n'), 5) << csv.text;
    // The row of the wrong 4 for 2 + 3. The fragment starts and ends with a comma, so it matches
    // whole fields and leaves the columns before and after it open.
    EXPECT_NE(csv.text.find(",X1PLUSX2Type,0,2 + 3 = ?,2,3,10,4,5,0,"), std::string::npos) << csv.text;

    const Output text = Starsums("--report --prefs " + prefs.string());
    ASSERT_EQ(text.status, 0);
    // 2 right of 4 done is 50 %.
    EXPECT_NE(text.text.find("Today: 4 done, 2 right (50 %)"), std::string::npos) << text.text;
    // In the language asked for, every word of it.
    const Output german = Starsums("--report --language de --prefs " + prefs.string());
    ASSERT_EQ(german.status, 0);
    for (const char* words : {"StarSums-Bericht vom ", "Heute: 4 gelöst, 2 richtig (50 %)",
                              "Letzte 7 Tage: ", "Plusaufgaben", "von 4 richtig", "Als Nächstes üben: "})
        EXPECT_NE(german.text.find(words), std::string::npos) << words << "\n" << german.text;
    // The search for English words catches a single caption left untranslated, which the German
    // words above would not reveal.
    for (const char* english : {"report for", "Today", "done", "right (", "Practise next", "median"})
        EXPECT_EQ(german.text.find(english), std::string::npos) << english << "\n" << german.text;
}

TEST(ReportCommand, AMissingHistoryIsAnEmptyReportAndADamagedOneAnError) {
    const fs::path folder = Folder("missing");
    const Output empty = Starsums("--report --format json --prefs " + (folder / "none.sqlite").string());
    ASSERT_EQ(empty.status, 0);
    const auto report = ss::JsonValue::Parse(empty.text);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Get("total").AsInt(), 0);
    // Asking for a report only reads: it must not leave a new, empty history behind.
    EXPECT_FALSE(fs::exists(folder / "none.history.sqlite"));

    // Only the history is written, under the name derived from bad.sqlite; the preferences file
    // itself does not exist here.
    std::ofstream(folder / "bad.history.sqlite") << "not a database at all, just some words";
    EXPECT_EQ(Starsums("--report --prefs " + (folder / "bad.sqlite").string()).status, 1);
    // Status 2 stands for a command line that is not accepted, here an unknown format and then
    // --days without --report, while 1 above is for data that cannot be read.
    EXPECT_EQ(Starsums("--report --format xml").status, 2);
    EXPECT_EQ(Starsums("--days 3").status, 2);
}
