// The real executable given damaged or hostile module files, options and scripts: each is refused with
// its status and one clear line on stderr before any window opens or any file is written.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ss {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    // The default -1 cannot come from a finished child: an exit gives 0 to 255 and a signal gives
    // 128 plus its number. A run that never started therefore matches no expected status.
    int status = -1;
    std::vector<std::string> errorLines;  // stderr, line by line
};

// The static initializer runs on the first call, clears and recreates the folder once, and later
// calls return the same path. The process id in the name keeps test processes that run side by
// side out of each other's files. Tests within one process share the folder, its "data" and "home"
// subfolders included.
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::path(STARSUMS_TEST_TMP) / ("hostile-" + std::to_string(::getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// An existing file is replaced. The name may contain a subfolder, which has to exist already
// because the stream creates only the file. The temporary stream closes at the end of its
// statement, so the text is written out before the path is returned.
fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path file = Folder() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

/// Runs the executable with `args` (and `input` on stdin), in an environment of its own: SDL's dummy
/// drivers unless `env` says otherwise, and XDG_DATA_HOME in the test's folder.
Outcome RunStarsums(const std::vector<std::string>& args, const std::string& input = {},
                    std::vector<std::string> env = {}) {
    const char* exe = std::getenv("STARSUMS_EXE");
    // Without the variable the outcome keeps its status of -1 and has no lines; Check and the
    // runner test assert the variable first to give a clearer message.
    if (!exe) return {};
    // Both names are reused by each run, which works because a child has been waited for before
    // the next one starts. Handing the script over as a file also means the parent need not feed a
    // pipe while the child runs.
    const fs::path in = WriteFile("stdin.txt", input), err = Folder() / "stderr.txt";
    // A caller's list replaces these three settings as a whole; it is not merged with them.
    if (env.empty()) env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
    // Neither this directory nor "home" is created by the tests, so if one exists after a run, a
    // run made it.
    env.push_back("XDG_DATA_HOME=" + (Folder() / "data").string());
    env.push_back("HOME=" + (Folder() / "home").string());
    // execve passes on just this list, not the parent's environment, so sanitizer options would be
    // lost unless copied by hand.
    if (const char* asan = std::getenv("ASAN_OPTIONS")) env.push_back(std::string("ASAN_OPTIONS=") + asan);
    const pid_t child = fork();
    if (child == 0) {
        // The redirections have to come before execve, because the new program inherits the open
        // descriptors. The codes 120 and 121 tell a failed redirection from a failed exec. _exit
        // leaves without flushing the stdio buffers copied from the parent or running its exit
        // handlers.
        if (!freopen(in.c_str(), "r", stdin) || !freopen(err.c_str(), "w", stderr) ||
            !freopen("/dev/null", "w", stdout))
            _exit(120);
        // execve wants null-terminated arrays of non-const pointers, hence the casts. The pointers
        // borrow from exe, args and env, which stay alive until the process image is replaced.
        std::vector<char*> argv{const_cast<char*>(exe)}, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        execve(exe, argv.data(), envp.data());
        _exit(121);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Outcome outcome;
    // A child ended by a signal is given the number a shell would show: an abort, signal 6,
    // becomes 134, which cannot be confused with the 0, 1 or 2 the tests expect.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream lines(err);
    // Blank lines and a last line without a newline are counted too, so the tests' line counts
    // cover everything printed.
    for (std::string line; std::getline(lines, line);) outcome.errorLines.push_back(line);
    return outcome;
}

struct RunCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // the script on stdin for "--script -"
    int status;
    std::string line;  // the one line on stderr (a part of it)
};

// A failed ASSERT returns from this helper and skips the remaining cases of the call, but the
// calling test goes on after it. A failed EXPECT lets the next checks run.
void Check(const std::vector<RunCase>& cases) {
    ASSERT_NE(std::getenv("STARSUMS_EXE"), nullptr) << "run through ctest";
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunStarsums(c.args, c.input);
        EXPECT_EQ(outcome.status, c.status);
        std::string all;
        for (const std::string& line : outcome.errorLines) all += line + "\n";
        // The count must be asserted before the first line is indexed below; the joined text shows
        // what was printed instead.
        ASSERT_EQ(outcome.errorLines.size(), 1u) << all;
        EXPECT_NE(outcome.errorLines[0].find(c.line), std::string::npos) << outcome.errorLines[0];
        // Nothing was written for the player.
        EXPECT_FALSE(fs::exists(Folder() / "data" / "starsums"));
    }
}

}  // namespace

TEST(HostileInput, ModuleFilesBeyondTheDatabaseEmptyOrUnboundedAreRefused) {
    const std::string beyond = WriteFile("beyond.json", R"([{"form":"X1PLUSX2Type","indexes":[500]}])");
    const std::string negative = WriteFile("negative.json", R"([{"form":"X1PLUSX2Type","indexes":[-1]}])");
    const std::string empty = WriteFile("empty.json", R"([{"form":"X1PLUSX2Type","indexes":[]}])");
    const std::string none = WriteFile("none.json", "[]");
    // 2 << 20 is 2097152 spaces, so with the brackets the file has 2097154 bytes, above the
    // 1048576 in the expected message. It is still a well-formed empty list, so the expected text
    // tells a refusal by size from the one for a list without entries.
    const std::string large = WriteFile("large.json", "[" + std::string(2 << 20, ' ') + "]");
    const std::string script = WriteFile("one.script", "frames 1\n");
    // The script is valid and the same in each case, which leaves the module as the only argument
    // at fault.
    auto run = [&](const std::string& module) {
        return std::vector<std::string>{"--headless", "--script", script, "--module", module};
    };
    // /dev/zero has no end, so a reader that first loaded the whole file would never return; the
    // expected text shows that the kind of file is what gets it refused.
    Check({
        {"index beyond the database", run(beyond), "", 2, "entry 0: position 500 is beyond the"},
        {"negative index", run(negative), "", 2, "indexes must be whole numbers from 0 up"},
        {"empty index list", run(empty), "", 2, "entry 0: \"indexes\" names no task"},
        {"no entries", run(none), "", 2, "names no tasks"},
        {"endless device", run("/dev/zero"), "", 2,
         "cannot read module file /dev/zero: it is not a regular file"},
        {"folder", run(Folder().string()), "", 2, "it is a folder"},
        {"larger than a module file can be", run(large), "", 2, "larger than 1048576 bytes"},
        {"missing", run((Folder() / "missing.json").string()), "", 2, "no such file"},
    });
}

TEST(HostileInput, DataFoldersThatHoldNoGameAreRefused) {
    fs::create_directories(Folder() / "empty-folder");
    const std::string script = WriteFile("one.script", "frames 1\n");
    // The script stays valid here too, and in the second case below it also serves as the plain
    // file given where a folder is needed.
    auto run = [&](const std::string& data) {
        return std::vector<std::string>{"--headless", "--script", script, "--data", data};
    };
    Check({
        {"missing folder", run((Folder() / "nowhere").string()), "", 2, "nowhere: no such folder"},
        {"a file", run(script), "", 2, "one.script: it is not a folder"},
        {"empty folder", run((Folder() / "empty-folder").string()), "", 2,
         "it holds no task database (Data/DataBase.json)"},
    });
}

TEST(HostileInput, ScriptFailuresEndTheRunWithTheirLine) {
    const std::vector<std::string> stdinScript = {"--headless", "--script", "-"};
    Check({
        {"script is a folder",
         {"--headless", "--script", Folder().string()},
         "",
         2,
         "cannot read script " + Folder().string() + ": it is a folder"},
        {"script is missing",
         {"--headless", "--script", (Folder() / "nope").string()},
         "",
         2,
         "no such file"},
        {"endless wait", stdinScript, "frames 1\nwait 1e9\n", 1,
         "script line 2: wait 1e9: at most 3600 seconds"},
        {"frame count beyond an int", stdinScript, "frames 99999999999999\n", 1,
         "script line 1: frames 99999999999999: at most 216000 frames"},
        {"negative wait", stdinScript, "wait -1\n", 1, "script line 1: usage: wait SECONDS"},
        {"dump to a full disk", stdinScript, "dump /dev/full\n", 1, "script line 1: cannot write /dev/full"},
    });
    // A screenshot to a full disk: the renderer's error, then the script's line.
    const Outcome full = RunStarsums(stdinScript, "screenshot /dev/full\n");
    EXPECT_EQ(full.status, 1);
    ASSERT_EQ(full.errorLines.size(), 2u);
    EXPECT_NE(full.errorLines[0].find("cannot save the screenshot /dev/full: No space left on device"),
              std::string::npos);
    EXPECT_EQ(full.errorLines[1], "script line 1: cannot save screenshot /dev/full");
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written into, never replaced";
}

// Without a display the windowed run says so and leaves the player's data folder untouched.
TEST(HostileInput, WindowedRunWithoutADisplayTouchesNothing) {
    // This list replaces the dummy drivers, and since DISPLAY is not in it the x11 driver has no
    // server to connect to, even when the tests run on a desktop.
    const Outcome outcome = RunStarsums({}, "", {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.errorLines.size(), 1u);
    EXPECT_NE(outcome.errorLines[0].find("cannot open a window"), std::string::npos);
    // The whole "data" directory must be absent here, not just the game's folder inside it as in
    // Check.
    EXPECT_FALSE(fs::exists(Folder() / "data"));
    EXPECT_FALSE(fs::exists(Folder() / "home"));
}

}  // namespace ss

namespace ss {
namespace {

/// run-script.sh on `out`, its status; the script plays the start screen once unless another is given.
int RunScriptInto(const fs::path& out, fs::path script = {}) {
    const fs::path runner = fs::path(__FILE__).parent_path() / "run-script.sh";
    if (script.empty()) script = fs::path(__FILE__).parent_path() / "start_screen.script";
    const std::string command = "'" + runner.string() + "' '" + std::getenv("STARSUMS_EXE") + "' '" +
                                script.string() + "' '" + out.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The runner empties its output folder of what it made before, and of nothing else.
TEST(HostileInput, RunScriptRemovesOnlyWhatItMade) {
    ASSERT_NE(std::getenv("STARSUMS_EXE"), nullptr) << "run through ctest";
    const fs::path foreign = Folder() / "foreign";
    fs::create_directories(foreign);
    WriteFile("foreign/mine.txt", "keep");
    EXPECT_EQ(RunScriptInto(foreign), 2);
    EXPECT_TRUE(fs::exists(foreign / "mine.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(foreign), fs::directory_iterator()), 1);

    const fs::path own = Folder() / "own";
    EXPECT_EQ(RunScriptInto(own), 0);
    EXPECT_TRUE(fs::exists(own / "start_screen.png"));
    EXPECT_EQ(RunScriptInto(own), 0);  // its own earlier output is replaced
    WriteFile("own/placed.txt", "keep");
    EXPECT_EQ(RunScriptInto(own), 2);
    EXPECT_TRUE(fs::exists(own / "placed.txt"));
    EXPECT_FALSE(fs::exists(own / "start_screen.png"));

    EXPECT_EQ(RunScriptInto(Folder() / "foreign" / "mine.txt"), 2);  // a file is no folder

    // A folder it made is emptied of its own files only; one the user filled since stays with their file.
    const fs::path nested = Folder() / "nested";
    const fs::path script = WriteFile("nested.script", "frames 3\nscreenshot sub/deeper/frame.png\n");
    EXPECT_EQ(RunScriptInto(nested, script), 0);
    EXPECT_TRUE(fs::exists(nested / "sub" / "deeper" / "frame.png"));
    EXPECT_EQ(RunScriptInto(nested, script), 0);
    WriteFile("nested/sub/placed.txt", "keep");
    EXPECT_EQ(RunScriptInto(nested, script), 2);
    EXPECT_TRUE(fs::exists(nested / "sub" / "placed.txt"));
    EXPECT_FALSE(fs::exists(nested / "sub" / "deeper"));
}

}  // namespace ss

namespace ss {

// A resources folder whose task database is damaged: the game page says so in the task's place (and in
// the log), and the back key still leads back to the main screen.
TEST(HostileInput, DamagedTaskDatabaseIsShownOnTheGamePageAndBackStillWorks) {
    const fs::path data = Folder() / "damaged-data";
    // The copy has to come first, since the next step overwrites the database inside it. The
    // resources of the build stay as they were for the other tests.
    fs::copy(STARSUMS_BUILD_RESOURCES, data, fs::copy_options::recursive);
    WriteFile("damaged-data/Data/DataBase.json", R"({"x1plusx2Tasks": [)");
    const std::string script =
        "frames 10\n"
        "tap Game/Application/GamePage/Controls/Play\n"
        "wait 1.5\n"
        "expect Game/Application/GamePage/Field/NoTasks activeInHierarchy true\n"
        "expect Game/Application/GamePage/Field/NoTasks Label.text There are no tasks to play: the task "
        "database is missing or damaged.\n"
        "key Escape\n"
        "frames 5\n"
        "expect Game/Application/GamePage GamePage.currentActivity none\n"
        "expect Game/Application/GamePage/Field/NoTasks activeInHierarchy false\n";
    const Outcome outcome = RunStarsums({"--headless", "--data", data.string(), "--script", "-"}, script);
    // A script line that fails ends the run with a non-zero status, so 0 means that the whole
    // script went through.
    EXPECT_EQ(outcome.status, 0);
    // Each comparison adds 0 or 1, and only a whole matching line counts. Other lines are allowed,
    // but the message may be neither absent nor repeated.
    int shown = 0;
    for (const std::string& line : outcome.errorLines)
        shown +=
            line == "[error] GamePage: There are no tasks to play: the task database is missing or damaged.";
    EXPECT_EQ(shown, 1);
}

// Without the right-answer sound the game still plays; the missing sound is said once, not per answer.
TEST(HostileInput, MissingFeedbackSoundIsLoggedOnce) {
    const fs::path data = Folder() / "no-correct-sound";
    fs::copy(STARSUMS_BUILD_RESOURCES, data, fs::copy_options::recursive);
    // The sound is removed from the copy, so the database and the other sounds remain and the task
    // can be played as usual.
    fs::remove(data / "Sounds" / "Correct.wav");
    const std::string script =
        "frames 10\n"
        "tap Game/Application/GamePage/Controls/Play\n"
        "wait 1.5\n"
        "tap Game/Application/GamePage/Field/Keypad/Key_5\n"
        "tap Game/Application/GamePage/Field/Keypad/Key_Enter\n"
        "expect Game/Application/GamePage GamePage.counter 1\n"
        "wait 1.5\n";
    const Outcome outcome = RunStarsums({"--headless", "--data", data.string(), "--script", "-"}, script);
    EXPECT_EQ(outcome.status, 0);
    std::string all;
    for (const std::string& line : outcome.errorLines) all += line + "\n";
    // One line in total is required, so any other message on stderr fails the test as well.
    ASSERT_EQ(outcome.errorLines.size(), 1u) << all;
    EXPECT_EQ(outcome.errorLines[0],
              "[error] GamePage: the sound 'Sounds/Correct' is missing from the resources");
}

}  // namespace ss

#include <sqlite3.h>

namespace ss {
namespace {

/// The rows of `file`'s preferences that hold the player's progress, as "key=value" lines.
std::string StoredProgress(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT key, value FROM preferences WHERE key LIKE 'CompletedTasksName%' OR key "
                           "LIKE 'ActivityIdPairsName%' OR key LIKE 'GameCompletedName%' OR key LIKE "
                           "'TutorialCompletedName%' ORDER BY key",
                           -1, &select, nullptr);
        while (select && sqlite3_step(select) == SQLITE_ROW)
            rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))) + "=" +
                    reinterpret_cast<const char*>(sqlite3_column_text(select, 1)) + "\n";
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

/// A preferences file holding two completed tasks of a round not yet played through.
void WriteProgress(const fs::path& file) {
    fs::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                     "CHECK (kind IN ('int', 'float', 'string')), value NOT NULL);"
                     "INSERT INTO preferences VALUES"
                     " ('GameCompletedNameType', 'string', 'Boolean'), ('GameCompletedNameValue', 'int', 0),"
                     " ('TutorialCompletedNameType', 'string', 'Boolean'),"
                     " ('TutorialCompletedNameValue', 'int', 1),"
                     " ('CompletedTasksNameType', 'string', 'String'),"
                     " ('CompletedTasksNameValue', 'string',"
                     "  '[{\"form\":\"X1PLUSX2Type\",\"id\":0},{\"form\":\"X1PLUSX2Type\",\"id\":1}]');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace

// While no task database can be read (the base one, or the chosen language's), tapping Play shows that
// there are no tasks and leaves the stored progress as it was.
TEST(HostileInput, DamagedTaskDatabaseLeavesTheStoredProgressAlone) {
    struct Case {
        const char* name;
        const char* damaged;  // the document made unreadable, under the resources folder
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"base database", "Data/DataBase.json", {}},
        {"chosen language's database", "Languages/de/Data/DataBase.json", {"--language", "de"}},
    };
    const std::string script =
        "frames 10\n"
        "tap Game/Application/GamePage/Controls/Play\n"
        "wait 1.5\n"
        "expect Game/Application/GamePage/Field/NoTasks activeInHierarchy true\n"
        "key Escape\n"
        "frames 5\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = Folder() / ("damaged-progress-data");
        fs::remove_all(data);
        fs::copy(STARSUMS_BUILD_RESOURCES, data, fs::copy_options::recursive);
        std::ofstream(data / c.damaged, std::ios::binary | std::ios::trunc) << R"({"x1plusx2Tasks": [)";
        const fs::path prefs = Folder() / "progress.sqlite";
        WriteProgress(prefs);
        const std::string before = StoredProgress(prefs);
        ASSERT_NE(before.find("CompletedTasksNameValue=[{"), std::string::npos) << before;
        std::vector<std::string> args = {"--headless", "--prefs", prefs.string(), "--data", data.string(),
                                         "--script",   "-"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome outcome = RunStarsums(args, script);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(StoredProgress(prefs), before);
    }
}

}  // namespace ss

namespace ss {
namespace {

/// A game started headless on `prefs` whose script arrives through a pipe: it runs until Finish closes
/// the pipe.
class RunningGame {
  public:
    explicit RunningGame(const fs::path& prefs) {
        int in[2];
        if (pipe(in) != 0) return;
        const char* exe = std::getenv("STARSUMS_EXE");
        const std::string prefsArg = prefs.string();
        child = fork();
        if (child == 0) {
            dup2(in[0], STDIN_FILENO);
            close(in[0]);
            close(in[1]);
            if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(120);
            execl(exe, exe, "--headless", "--prefs", prefsArg.c_str(), "--script", "-", nullptr);
            _exit(121);
        }
        close(in[0]);
        script = in[1];
    }
    ~RunningGame() {
        if (script >= 0) Finish();
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    /// Sends one script line.
    void Send(const std::string& line) const {
        const std::string text = line + "\n";
        EXPECT_EQ(write(script, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    /// Ends the script; the game's exit status.
    int Finish() {
        close(script);
        script = -1;
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    pid_t child = -1;
    int script = -1;
};

}  // namespace

// A second game on the preferences file of a game still running says so, ends, and changes nothing; the
// first game goes on and saves as before.
TEST(HostileInput, SecondGameOnAPreferencesFileInUseSaysSoAndChangesNothing) {
    ASSERT_NE(std::getenv("STARSUMS_EXE"), nullptr) << "run through ctest";
    const fs::path prefs = Folder() / "shared.sqlite";
    WriteProgress(prefs);
    RunningGame first(prefs);
    first.Send("frames 30");
    // The first game holds the file once it has opened it, which turns the file's journal into a log
    // beside it.
    const fs::path log = prefs.string() + "-wal";
    for (int i = 0; i < 400 && !fs::exists(log); ++i) usleep(25'000);
    ASSERT_TRUE(fs::exists(log));
    const std::string before = StoredProgress(prefs);
    const Outcome second = RunStarsums({"--headless", "--prefs", prefs.string(), "--script", "-"},
                                       "frames 10\n"
                                       "tap Game/Application/GamePage/Controls/Play\n"
                                       "wait 1.5\n"
                                       "tap Game/Application/GamePage/Field/Keypad/Key_5\n"
                                       "tap Game/Application/GamePage/Field/Keypad/Key_Enter\n"
                                       "wait 1.5\n");
    EXPECT_EQ(second.status, 1);
    ASSERT_EQ(second.errorLines.size(), 1u);
    EXPECT_NE(
        second.errorLines[0].find("the game is already running with the preferences file " + prefs.string()),
        std::string::npos)
        << second.errorLines[0];
    EXPECT_EQ(StoredProgress(prefs), before);
    first.Send("tap Game/Application/GamePage/Controls/Play");
    first.Send("wait 1.5");
    first.Send("tap Game/Application/GamePage/Field/Keypad/Key_5");
    first.Send("tap Game/Application/GamePage/Field/Keypad/Key_Enter");
    first.Send("expect Game/Application/GamePage GamePage.counter 1");
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_NE(StoredProgress(prefs), before);  // the first game's answer reached the file
}

// The answer history is kept beside the preferences only where the preferences file itself may be: a
// device or a folder given as the preferences file gets no history file beside it either.
TEST(HostileInput, RefusedPreferencesPathGetsNoHistoryFileBesideIt) {
    fs::create_directories(Folder() / "prefs-folder");
    for (const fs::path& prefs : {Folder() / "prefs-folder", fs::path("/dev/null")}) {
        SCOPED_TRACE(prefs.string());
        const fs::path beside = prefs.string() + ".history.sqlite";
        const Outcome outcome = RunStarsums({"--headless", "--prefs", prefs.string(), "--script", "-"},
                                            "frames 10\n"
                                            "tap Game/Application/GamePage/Controls/Play\n"
                                            "wait 1.5\n"
                                            "tap Game/Application/GamePage/Field/Keypad/Key_5\n"
                                            "tap Game/Application/GamePage/Field/Keypad/Key_Enter\n"
                                            "expect Game/Application/GamePage GamePage.counter 1\n");
        EXPECT_EQ(outcome.status, 0);
        EXPECT_FALSE(fs::exists(beside));
        std::error_code ec;
        for (const char* side : {"", "-wal", "-shm"}) fs::remove(beside.string() + side, ec);
    }
}

}  // namespace ss
