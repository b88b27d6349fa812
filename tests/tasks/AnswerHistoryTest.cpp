/*
 * Drives the answer store through real SQLite files: what a stored row holds, how opening treats a
 * new, locked, damaged, later or unopenable file, and what survives a full disk or a killed
 * process. Each file test takes an emptied folder, opens the history there, records answers built
 * from one template, then looks at the tables by SQL, at the folder for copies set aside and at
 * the captured log. TZ, the file size limit and signal handling belong to the whole process, so
 * tests that change them put them back. The crash test forks a child that writes while the parent
 * kills it and checks the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "tasks/AnswerHistory.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

// Empties the folder first, so files left by an earlier run cannot affect a test. Two tests using
// the same name would delete each other's files.
fs::path Folder(const std::string& name) {
    fs::path folder = fs::path(STARSUMS_TEST_TMP) / "history" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The number serves as both task id and millisecond offset, so a higher id is also a later answer.
// `correct` is stored as given and not worked out from `typed`: the sum is 3 + ? = 10, yet any
// text can be marked right.
AnswerRecord Answer(int32_t id, bool correct, std::string typed = "7") {
    AnswerRecord r;
    r.answeredAt = 1'766'500'000'000 + id;
    r.form = Activities::X1PLUSQUESTIONType;
    r.taskId = id;
    r.x1 = 3;
    r.x2 = 10;
    r.maxNumber = 15;
    r.typed = std::move(typed);
    r.answer = 7;
    r.correct = correct;
    r.seconds = 4.25;
    r.voiceReplayed = true;
    r.countingUsed = false;
    return r;
}

// Matches the infix anywhere in a name, so a copy counts whatever stands before or after it.
bool HasDamagedCopy(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(SqliteDatabase::DamagedInfix) != std::string::npos)
            return true;
    return false;
}

/// Sets TZ for the test's lifetime (POSIX zone strings: no time zone database needed).
class Zone {
  public:
    // The old value is copied into a string before setenv, which may invalidate the pointer getenv
    // returned.
    explicit Zone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~Zone() {
        // A TZ that was not set has to be removed again; setting it to an empty text would be a
        // different state.
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set at all.
    std::optional<std::string> saved;
};

}  // namespace

TEST(AnswerHistory, StoresEveryFieldOfRightWrongAndEmptyAnswersAndKeepsThemAcrossOpenings) {
    // The first history closes at the end of the inner block, so the rows read below come from the
    // file and not from an open connection.
    const fs::path file = Folder("fields") / "prefs.history.sqlite";
    {
        auto history = AnswerHistory::OpenFile(file);
        ASSERT_TRUE(history->IsPersistent());
        // Three attempts at the same task: each must get its own row, and an empty answer is
        // stored as empty text.
        EXPECT_TRUE(history->Record(Answer(1, false, "")));
        EXPECT_TRUE(history->Record(Answer(1, false, "6")));
        EXPECT_TRUE(history->Record(Answer(1, true, "7")));
    }
    auto history = AnswerHistory::OpenFile(file);
    EXPECT_EQ(history->Count(), 3);
    EXPECT_EQ(history->Database().QueryInt("PRAGMA user_version"), AnswerHistory::SchemaVersion);
    auto rows = history->Database().Prepare(
        "SELECT form, task_id, x1, x2, max_number, typed, answer, correct, seconds, voice_replayed, "
        "counting_used, answered_at, local_day FROM answers ORDER BY id");
    const std::vector<std::pair<std::string, int>> expected = {{"", 0}, {"6", 0}, {"7", 1}};
    for (const auto& [typed, correct] : expected) {
        ASSERT_EQ(sqlite3_step(rows.get()), SQLITE_ROW);
        EXPECT_EQ(SqliteDatabase::Text(rows.get(), 0), "X1PLUSQUESTIONType");
        EXPECT_EQ(sqlite3_column_int(rows.get(), 1), 1);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 2), 3);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 3), 10);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 4), 15);
        EXPECT_EQ(SqliteDatabase::Text(rows.get(), 5), typed);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 6), 7);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 7), correct);
        EXPECT_DOUBLE_EQ(sqlite3_column_double(rows.get(), 8), 4.25);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 9), 1);
        EXPECT_EQ(sqlite3_column_int(rows.get(), 10), 0);
        // The stored day must be the one LocalDay gives for the stored moment, in whatever zone
        // the test runs.
        EXPECT_EQ(sqlite3_column_int(rows.get(), 12),
                  AnswerHistory::LocalDay(sqlite3_column_int64(rows.get(), 11)));
    }
    EXPECT_EQ(sqlite3_step(rows.get()), SQLITE_DONE);
    // The journal is the write-ahead log, synced in full.
    EXPECT_EQ(history->Database().QueryInt("PRAGMA synchronous"), 2);
    // Checked while the history is still open, because SQLite normally removes the log when the
    // last connection closes.
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Another program (a second game) making the history's tables at the moment this one opens the new
// file: the opening waits for it and uses its tables instead of taking the file for a damaged one.
TEST(AnswerHistory, TablesMadeMeanwhileByAnotherProgramAreUsedNotSetAside) {
    const fs::path folder = Folder("made-meanwhile");
    // The table definitions are read from a file the history made itself, so the test follows a
    // schema change without a second copy to maintain.
    std::string schema;
    {
        auto reference = AnswerHistory::OpenFile(folder / "reference.sqlite");
        auto statements =
            reference->Database().Prepare("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL");
        while (sqlite3_step(statements.get()) == SQLITE_ROW)
            schema += SqliteDatabase::Text(statements.get(), 0) + ";";
        // The version is not part of sqlite_schema, so it is added by hand. It runs inside the
        // other program's transaction and becomes visible together with the tables.
        schema += "PRAGMA user_version = " + std::to_string(AnswerHistory::SchemaVersion) + ";";
    }
    const fs::path file = folder / "prefs.history.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The journal mode has to be set before BEGIN, since SQLite cannot switch to the write-ahead
    // log inside a transaction.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. Until the commit, others see a file without tables
    // that they cannot write to.
    ASSERT_EQ(sqlite3_exec(other, ("BEGIN IMMEDIATE;" + schema).c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The opening below runs into the lock for about 300 ms and must outwait it. The main thread
    // leaves `other` alone until the join.
    std::thread commit([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    LogCapture log;
    auto history = AnswerHistory::OpenFile(file);
    EXPECT_EQ(history->Count(), 0);
    // The join comes before the close, so the connection is not closed under a running COMMIT.
    commit.join();
    sqlite3_close(other);
    EXPECT_TRUE(history->IsPersistent());
    EXPECT_TRUE(history->Record(Answer(1, true)));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    EXPECT_FALSE(HasDamagedCopy(folder));
}

// The write-ahead log is folded into the file at every answer: it stays the size of one answer instead
// of growing by one answer's pages each time.
TEST(AnswerHistory, TheLogStaysTheSizeOfOneAnswer) {
    const fs::path file = Folder("log-size") / "prefs.history.sqlite";
    auto history = AnswerHistory::OpenFile(file);
    std::vector<std::uintmax_t> sizes;
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(history->Record(Answer(i, i % 3 == 0)));
        sizes.push_back(fs::file_size(file.string() + "-wal"));
    }
    // Compared with the size after the second answer. A log that was not folded in would have ten
    // more answers' pages by the twelfth.
    EXPECT_LE(sizes.back(), sizes[1])
        << "after 2 answers " << sizes[1] << " bytes, after 12 " << sizes.back();
}

// A disk that takes no more bytes fails every answer: that is said once, and once more when answers are
// stored again.
TEST(AnswerHistory, AFullDiskIsSaidOnceNotAtEveryAnswer) {
    const fs::path file = Folder("full-disk") / "prefs.history.sqlite";
    auto history = AnswerHistory::OpenFile(file);
    // Stored before the limit, so the file and its tables exist and only the later writes fail.
    ASSERT_TRUE(history->Record(Answer(1, true)));
    LogCapture log;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error the history can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // afterwards.
    full.rlim_cur = 1;  // no write past the first byte of any file
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    int stored = 0;
    for (int i = 2; i <= 6; ++i) stored += history->Record(Answer(i, true));
    // The limit is lifted before the signal's handler returns, and both before any check:
    // otherwise a write in between could end the process, or a failure message could be lost.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "History: could not store an answer"), 1);
    EXPECT_TRUE(history->Record(Answer(7, true)));
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "History: answers are stored again"), 1);
    // Answers 1 and 7; the five refused ones are not stored later.
    EXPECT_EQ(history->Count(), 2);
}

TEST(AnswerHistory, KeepsOnlyTheNewestAnswersAndClearEmptiesIt) {
    // The argument is the number of answers kept: of 12 recorded, ids 8 to 12 stay, the lowest
    // being 12 - 5 + 1 = 8.
    auto history = AnswerHistory::InMemory(5);
    for (int i = 1; i <= 12; ++i) ASSERT_TRUE(history->Record(Answer(i, i % 2 == 0)));
    EXPECT_EQ(history->Count(), 5);
    EXPECT_EQ(history->Database().QueryInt("SELECT min(task_id) FROM answers"), 8);
    EXPECT_EQ(history->Database().QueryInt("SELECT max(task_id) FROM answers"), 12);
    // The day totals follow the answers that remain: 8, 10 and 12 were right.
    EXPECT_EQ(history->Database().QueryInt("SELECT sum(answered) FROM day_totals"), 5);
    EXPECT_EQ(history->Database().QueryInt("SELECT sum(correct) FROM day_totals"), 3);
    EXPECT_TRUE(history->Clear());
    EXPECT_EQ(history->Count(), 0);
    EXPECT_EQ(history->Database().QueryInt("SELECT count(*) FROM day_totals"), 0);
    // Clearing removes rows but leaves a history that still takes answers.
    ASSERT_TRUE(history->Record(Answer(20, true)));
    EXPECT_EQ(history->Count(), 1);
}

TEST(AnswerHistory, ADamagedFileIsSetAsideAndAFreshOneTakesItsPlace) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    // Two kinds of damage: bytes SQLite does not recognise, and a valid database whose `answers`
    // table has other columns than the history uses. Version and table name alone are therefore
    // not enough to accept a file.
    const std::vector<Case> cases = {
        {"garbage", [](const fs::path& f) { std::ofstream(f) << "this is not a database, not even close"; }},
        {"foreign tables",
         [](const fs::path& f) {
             auto db = SqliteDatabase::Open(f, "Test", {});
             db->Exec("CREATE TABLE answers (id INTEGER, what TEXT); PRAGMA user_version = 1;");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = Folder(std::string("damaged-") + c.name);
        const fs::path file = folder / "p.history.sqlite";
        // Spoiled before the log capture starts, and closed by then, so the one error counted
        // below comes from the opening.
        c.spoil(file);
        LogCapture log;
        auto history = AnswerHistory::OpenFile(file);
        EXPECT_TRUE(history->IsPersistent());
        EXPECT_TRUE(HasDamagedCopy(folder));
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "is damaged"), 1);
        EXPECT_TRUE(history->Record(Answer(1, true)));
        EXPECT_EQ(history->Count(), 1);
    }
}

TEST(AnswerHistory, AFileOfALaterSchemaIsLeftAloneAndTheHistoryLivesInMemory) {
    const fs::path folder = Folder("later");
    const fs::path file = folder / "p.history.sqlite";
    // The temporary database closes at the end of this statement, so the size taken next is that
    // of a file nobody has open.
    SqliteDatabase::Open(file, "Test", {})->Exec("CREATE TABLE answers2 (x); PRAGMA user_version = 9;");
    const auto before = fs::file_size(file);
    LogCapture log;
    auto history = AnswerHistory::OpenFile(file);
    EXPECT_FALSE(history->IsPersistent());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "newer than this release"), 1);
    EXPECT_TRUE(history->Record(Answer(1, true)));
    // Closed before the file is compared, so anything written at closing would show too.
    history.reset();
    EXPECT_FALSE(HasDamagedCopy(folder));
    EXPECT_EQ(fs::file_size(file), before);
    EXPECT_EQ(SqliteDatabase::Open(file, "Test", {})->QueryInt("PRAGMA user_version"), 9);
}

TEST(AnswerHistory, APathThatIsNoRegularFileIsLeftAloneAndTheHistoryLivesInMemory) {
    const fs::path folder = Folder("not-a-file");
    fs::create_directories(folder / "p.history.sqlite");
    // A link whose target does not exist. Opening it the ordinary way would create the target,
    // which the check for `nothing-here` below would notice.
    fs::create_symlink(folder / "nothing-here", folder / "q.history.sqlite");
    for (const char* name : {"p.history.sqlite", "q.history.sqlite"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        auto history = AnswerHistory::OpenFile(folder / name);
        EXPECT_FALSE(history->IsPersistent());
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "kept in memory only"), 1);
        EXPECT_TRUE(history->Record(Answer(1, true)));
        EXPECT_EQ(history->Count(), 1);
    }
    EXPECT_TRUE(fs::is_directory(folder / "p.history.sqlite"));
    EXPECT_TRUE(fs::is_symlink(folder / "q.history.sqlite"));
    EXPECT_FALSE(fs::exists(folder / "nothing-here"));
    EXPECT_FALSE(HasDamagedCopy(folder));
}

TEST(AnswerHistory, LocalDayFollowsTheLocalCalendar) {
    // 2026-12-23T23:30:00Z
    const int64_t moment = 1'798'068'600'000;
    // 20810 days of 86,400,000 ms end 23.5 hours before the moment. POSIX zone strings count
    // westwards, so EET-2 is two hours ahead of UTC and reads 01:30 on the 24th, while PST8 reads
    // 15:30 on the 23rd.
    const int32_t dec23 = 20810;
    struct Case {
        const char* zone;
        int32_t day;
    };
    for (const Case& c : {Case{"UTC0", dec23}, Case{"EET-2", dec23 + 1}, Case{"PST8", dec23}}) {
        SCOPED_TRACE(c.zone);
        Zone zone(c.zone);
        EXPECT_EQ(AnswerHistory::LocalDay(moment), c.day);
    }
    Zone zone("UTC0");
    EXPECT_EQ(AnswerHistory::LocalDay(0), 0);
    // One millisecond before 1970 belongs to day -1. A division that rounds towards zero would
    // give 0.
    EXPECT_EQ(AnswerHistory::LocalDay(-1), -1);
}

// The preferences' extension is replaced by `.history.sqlite`; a name without an extension just
// gets it appended.
TEST(AnswerHistory, FileBesideThePreferences) {
    EXPECT_EQ(AnswerHistory::FileBeside("/data/starsums/preferences.sqlite"),
              fs::path("/data/starsums/preferences.history.sqlite"));
    EXPECT_EQ(AnswerHistory::FileBeside("prefs"), fs::path("prefs.history.sqlite"));
}

namespace {

/// The child: stores answers one by one, reporting each stored one's number through `report`.
[[noreturn]] void AnswerForever(const fs::path& file, int report) {
    Log::SetEchoToStderr(false);
    auto history = AnswerHistory::OpenFile(file);
    // Carries on after the highest number stored in earlier rounds, so the numbers run from 1
    // without a gap. An empty table gives 0.
    int32_t n =
        static_cast<int32_t>(history->Database().QueryInt("SELECT coalesce(max(task_id), 0) FROM answers"));
    for (;;) {
        ++n;
        // Recorded first, reported second: a number in the pipe is therefore always one that
        // Record said was stored. _exit skips the exit handlers and buffers inherited from the
        // parent, and its status tells which step failed.
        if (!history->Record(Answer(n, n % 3 != 0, std::to_string(n)))) _exit(2);
        if (write(report, &n, sizeof n) != sizeof n) _exit(3);
    }
}

}  // namespace

// A process killed during a run of answers loses at most the answer being written, and the file opens
// cleanly with every stored row whole.
TEST(AnswerHistoryCrash, KilledDuringARunOfAnswersLosesAtMostTheOneInFlight) {
    const fs::path folder = Folder("crash");
    const fs::path file = folder / "p.history.sqlite";
    // A fixed seed gives the same series of delays in each run, though not the same point of
    // interruption.
    std::mt19937 random(20261223);
    // Up to 20 ms, so the kill can also hit the child while it is still opening the file.
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int32_t previous = 0;
    LogCapture log;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            AnswerForever(file, ends[1]);
        }
        // The parent must give up its own writing end, or the read loop below would never see the
        // end of the pipe.
        close(ends[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so its locks on the file are released before the parent
        // opens it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;
        // A child killed before its first report leaves the figure of the round before.
        int32_t reported = previous;
        int32_t value = 0;
        while (read(ends[0], &value, sizeof value) == sizeof value) reported = std::max(reported, value);
        close(ends[0]);

        // Lives until the end of the round, so no open database connection is carried into the
        // next fork.
        auto history = AnswerHistory::OpenFile(file);
        ASSERT_TRUE(history->IsPersistent());
        const SqliteDatabase& db = history->Database();
        const int64_t stored = db.QueryInt("SELECT coalesce(max(task_id), 0) FROM answers");
        EXPECT_GE(stored, reported) << "a stored answer was lost in round " << round;
        // With 57 reported, 57 or 58 may be stored: the kill can fall between storing an answer
        // and reporting it.
        EXPECT_LE(stored, reported + 1) << "round " << round;
        // Every answer from the first to the last is there once, whole.
        EXPECT_EQ(db.QueryInt("SELECT count(*) FROM answers"), stored);
        // The child typed each answer's own number, so a row mixed from two answers would not
        // match.
        EXPECT_EQ(db.QueryInt("SELECT count(*) FROM answers WHERE typed <> CAST(task_id AS TEXT)"), 0);
        previous = static_cast<int32_t>(stored);
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    // Without this, rounds in which no child ever got to store an answer would pass unnoticed.
    EXPECT_GT(previous, 0);
    EXPECT_FALSE(HasDamagedCopy(folder));
}

}  // namespace ss
