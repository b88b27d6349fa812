#include "tasks/AnswerHistory.h"

// Index: schema (create, check, migrate); the process's history; writing; reading; calendar.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/StorageSync.h"

namespace ss {
namespace {

constexpr const char* kOwner = "History";

// Two answers to one task on the same day and range, one of them right, give a totals row of 2
// answered and 1 correct. Deleting the wrong one leaves 1 and 1; deleting the other brings
// answered to 0 and removes the row. The version is set last, inside the caller's transaction, so
// it is stored only together with the complete schema.
constexpr const char* kCreate =
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " answered_at INTEGER NOT NULL,"
    " local_day INTEGER NOT NULL,"
    " form TEXT NOT NULL,"
    " task_id INTEGER NOT NULL,"
    " x1 INTEGER NOT NULL,"
    " x2 INTEGER NOT NULL,"
    " max_number INTEGER NOT NULL,"
    " typed TEXT NOT NULL,"
    " answer INTEGER NOT NULL,"
    " correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
    " seconds REAL NOT NULL,"
    " voice_replayed INTEGER NOT NULL CHECK (voice_replayed IN (0, 1)),"
    " counting_used INTEGER NOT NULL CHECK (counting_used IN (0, 1)));"
    // The report's aggregates read these indexes only (each covers its query).
    "CREATE INDEX answers_by_day ON answers (local_day, form, max_number, correct, seconds);"
    "CREATE INDEX answers_by_time ON answers (form, seconds, local_day);"
    "CREATE INDEX answers_by_task ON answers (form, task_id, correct, local_day);"
    // Answers done and right per day, task and range, kept by triggers in the same transaction as every
    // insert and delete: the report's counts read this small table instead of the answers.
    "CREATE TABLE day_totals ("
    " local_day INTEGER NOT NULL, form TEXT NOT NULL, task_id INTEGER NOT NULL, max_number INTEGER NOT NULL,"
    " answered INTEGER NOT NULL, correct INTEGER NOT NULL,"
    " PRIMARY KEY (local_day, form, task_id, max_number)) WITHOUT ROWID;"
    "CREATE TRIGGER answers_added AFTER INSERT ON answers BEGIN"
    " INSERT INTO day_totals VALUES (new.local_day, new.form, new.task_id, new.max_number, 1, new.correct)"
    " ON CONFLICT DO UPDATE SET answered = answered + 1, correct = correct + new.correct;"
    " END;"
    "CREATE TRIGGER answers_removed AFTER DELETE ON answers BEGIN"
    " UPDATE day_totals SET answered = answered - 1, correct = correct - old.correct"
    " WHERE local_day = old.local_day AND form = old.form AND task_id = old.task_id"
    " AND max_number = old.max_number;"
    " DELETE FROM day_totals WHERE local_day = old.local_day AND form = old.form AND task_id = old.task_id"
    " AND max_number = old.max_number AND answered <= 0;"
    " END;"
    "PRAGMA user_version = 1;";

// Must list the columns of kCreate in the same order, because the schema check compares the two
// lists as a whole.
const std::vector<std::string>& Columns() {
    static const std::vector<std::string> columns = {
        "id",    "answered_at", "local_day", "form",    "task_id",        "x1",           "x2", "max_number",
        "typed", "answer",      "correct",   "seconds", "voice_replayed", "counting_used"};
    return columns;
}

std::unique_ptr<AnswerHistory>& Slot() {
    static std::unique_ptr<AnswerHistory> current;
    return current;
}

}  // namespace

// --- schema ---

bool AnswerHistory::HasReadableSchema(const SqliteDatabase& db, std::string& reason) {
    const int64_t version = db.QueryInt("PRAGMA user_version", -1);
    if (version < 0) {
        reason = db.ErrorMessage();  // not a database at all, say
        return false;
    }
    if (version != SchemaVersion) {
        reason = "schema version " + std::to_string(version) + ", this release reads " +
                 std::to_string(SchemaVersion);
        return false;
    }
    SqliteDatabase::Statement columns =
        db.Prepare("SELECT name FROM pragma_table_info('answers') ORDER BY cid");
    std::vector<std::string> names;
    while (columns && sqlite3_step(columns.get()) == SQLITE_ROW)
        names.push_back(SqliteDatabase::Text(columns.get(), 0));
    if (names != Columns()) {
        reason = "wrong schema";
        return false;
    }
    if (db.QueryInt("SELECT count(*) FROM sqlite_schema WHERE name IN ('day_totals', 'answers_added', "
                    "'answers_removed')") != 3) {
        reason = "wrong schema (no day totals)";
        return false;
    }
    return true;
}

bool AnswerHistory::PrepareSchema(SqliteDatabase& db, std::string& reason, bool& keepInMemory) {
    // The file is read and, when new, made inside one write transaction: a program making the tables at
    // the same moment is waited for, and its tables are then read, never taken for damage. On failure the
    // transaction is left to the connection's closing, so that its error still tells busy from damaged.
    if (!db.Exec("BEGIN IMMEDIATE")) {
        reason = "schema: " + db.ErrorMessage();
        return false;
    }
    const int64_t version = db.QueryInt("PRAGMA user_version", -1);
    const int64_t tables = db.QueryInt("SELECT count(*) FROM sqlite_schema", -1);
    if (version < 0 || tables < 0) {
        reason = "schema: " + db.ErrorMessage();
        return false;
    }
    if (version == 0 && tables == 0) {
        if (!db.Exec(kCreate) || !db.Exec("COMMIT")) {
            reason = "create table: " + db.ErrorMessage();
            return false;
        }
        return true;
    }
    db.Exec("COMMIT");  // nothing was written
    if (version > SchemaVersion) {
        // Written by a later release: not ours to change.
        reason = "schema version " + std::to_string(version) + " is newer than this release's " +
                 std::to_string(SchemaVersion);
        keepInMemory = true;
        return true;
    }
    // Versions below the current one migrate here, one step at a time, when a later schema exists.
    return HasReadableSchema(db, reason);
}

// --- the process's history ---

AnswerHistory::AnswerHistory(std::filesystem::path file, int64_t limit)
    : file(std::move(file)), limit(std::max<int64_t>(1, limit)) {}

// Does not touch the file yet; Db opens it on first use.
std::unique_ptr<AnswerHistory> AnswerHistory::OpenFile(const std::filesystem::path& file, int64_t limit) {
    return std::unique_ptr<AnswerHistory>(new AnswerHistory(file, limit));
}

std::unique_ptr<AnswerHistory> AnswerHistory::InMemory(int64_t limit) {
    return std::unique_ptr<AnswerHistory>(new AnswerHistory({}, limit));
}

SqliteDatabase& AnswerHistory::Db() const {
    // An empty path selects the database in memory, which is how InMemory works.
    if (!db)
        db = file.empty() ? SqliteDatabase::InMemory(kOwner, PrepareSchema)
                          : SqliteDatabase::Open(file, kOwner, PrepareSchema);
    return *db;
}

std::filesystem::path AnswerHistory::FileBeside(const std::filesystem::path& preferencesFile) {
    std::filesystem::path file = preferencesFile;
    // Replaces the last extension: "dir/prefs.json" becomes "dir/prefs" followed by FileSuffix.
    return file.replace_extension().string() + FileSuffix;
}

void AnswerHistory::Use(std::unique_ptr<AnswerHistory> history) {
    // The previous history is destroyed here, so a reference from Current must not be kept across
    // this call.
    Slot() = history ? std::move(history) : InMemory();
}

AnswerHistory& AnswerHistory::Current() {
    if (!Slot()) Slot() = InMemory();
    return *Slot();
}

// --- writing ---

bool AnswerHistory::Prepared() {
    // Called for its effect: it opens the database that the lines below and Record reach directly
    // through db.
    Db();
    if (!insert)
        insert = db->Prepare(
            "INSERT INTO answers (answered_at, local_day, form, task_id, x1, x2, max_number, typed, answer, "
            "correct, seconds, voice_replayed, counting_used) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    if (!trim) trim = db->Prepare("DELETE FROM answers WHERE id <= ?1");
    return insert && trim;
}

bool AnswerHistory::Record(const AnswerRecord& r) {
    auto fail = [&](const char* what) {
        if (!failing)
            Log::Error(std::string(kOwner) + ": could not store an answer (" + what + ": " +
                       db->ErrorMessage() + "); answers that cannot be stored after it are not logged");
        failing = true;
        if (db->Raw() && !sqlite3_get_autocommit(db->Raw())) db->Exec("ROLLBACK");
        if (insert) sqlite3_reset(insert.get());
        if (trim) sqlite3_reset(trim.get());
        return false;
    };
    if (!Prepared()) return fail("prepare");
    if (!db->Exec("BEGIN IMMEDIATE")) return fail("begin");

    sqlite3_stmt* s = insert.get();
    sqlite3_reset(s);
    const std::string_view form = ActivityName(r.form);
    sqlite3_bind_int64(s, 1, r.answeredAt);
    sqlite3_bind_int(s, 2, LocalDay(r.answeredAt));
    sqlite3_bind_text(s, 3, form.data(), static_cast<int>(form.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 4, r.taskId);
    sqlite3_bind_int(s, 5, r.x1);
    sqlite3_bind_int(s, 6, r.x2);
    sqlite3_bind_int(s, 7, r.maxNumber);
    sqlite3_bind_text(s, 8, r.typed.data(), static_cast<int>(r.typed.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 9, r.answer);
    sqlite3_bind_int(s, 10, r.correct ? 1 : 0);
    sqlite3_bind_double(s, 11, r.seconds);
    sqlite3_bind_int(s, 12, r.voiceReplayed ? 1 : 0);
    sqlite3_bind_int(s, 13, r.countingUsed ? 1 : 0);
    if (sqlite3_step(s) != SQLITE_DONE) return fail("write");
    sqlite3_reset(s);

    // Ids grow by one per answer, so the newest `limit` are those above last - limit.
    const sqlite3_int64 last = sqlite3_last_insert_rowid(db->Raw());
    sqlite3_reset(trim.get());
    sqlite3_bind_int64(trim.get(), 1, last - limit);
    if (sqlite3_step(trim.get()) != SQLITE_DONE) return fail("trim");
    sqlite3_reset(trim.get());

    if (!db->Exec("COMMIT")) return fail("commit");
    // As the preferences do: fold the log into the file at every answer, so that it never grows past one
    // answer's pages (SQLite's own checkpoint waits for about 4 MB). One that cannot run now is left to
    // the next answer; the answer is durable in the log either way.
    sqlite3_wal_checkpoint_v2(db->Raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (failing) Log::Info(std::string(kOwner) + ": answers are stored again");
    failing = false;
    StorageSync::AfterSave();
    return true;
}

bool AnswerHistory::Clear() {
    // Dropping and creating the tables again is one quick transaction; deleting the rows would run the
    // day totals' trigger once per answer (about a second for a full history).
    insert.reset();
    trim.reset();
    SqliteDatabase& d = Db();
    if (!d.Exec("BEGIN IMMEDIATE") || !d.Exec("DROP TABLE answers; DROP TABLE day_totals;") ||
        !d.Exec(kCreate) || !d.Exec("COMMIT")) {
        Log::Error(std::string(kOwner) + ": could not clear the history (" + d.ErrorMessage() + ")");
        if (d.Raw() && !sqlite3_get_autocommit(d.Raw())) d.Exec("ROLLBACK");
        return false;
    }
    StorageSync::AfterSave();
    Log::Info("History: cleared");
    return true;
}

// --- reading ---

int64_t AnswerHistory::Count() const {
    return Db().QueryInt("SELECT count(*) FROM answers");
}

// --- calendar ---

int32_t AnswerHistory::LocalDay(int64_t unixMilliseconds) {
    // Division truncates toward zero, so times before 1970 need one second less to round down: -1
    // ms gives second -1, while -1000 ms divides evenly and also gives -1.
    const std::time_t seconds =
        static_cast<std::time_t>(unixMilliseconds / 1000 - (unixMilliseconds % 1000 < 0 ? 1 : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0.
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    // Counts calendar dates, not elapsed hours: local 2 January 1970 gives 1, and neighbouring
    // dates differ by exactly 1 even when a clock change makes a day 23 or 25 hours long.
    return static_cast<int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

// Wall-clock time since the Unix epoch, in the unit LocalDay takes; it can jump back when the
// system clock is set.
int64_t AnswerHistory::NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace ss
