/*
 * Drives SqlitePreferencesStore on real database files and checks the results from outside the
 * store. A test starts from an emptied folder, lets the store read or write, then compares its
 * answers with rows read over a plain SQLite connection, with the names of files set aside and
 * with the captured log. Inner scopes matter throughout: leaving one closes the store, which
 * commits pending values and frees the file for the next store. Damage cases run through one
 * parameterized test, while sharing a file with another store or program has tests of its own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferencesStore.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

// Deletes what an earlier run left under the same name, so every test needs a name of its own; a
// shared one would wipe the other test's files.
fs::path FreshFolder(const std::string& name) {
    fs::path folder = fs::path(STARSUMS_TEST_TMP) / "storage" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// Rows of the preferences table as "key|kind|value|sqltype", read by a separate plain connection.
std::vector<std::string> Rows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // Read-only without the create flag, so looking at a missing file does not make one. A missing
    // file, a missing table and an empty table all give an empty result.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Stays null when the table does not exist, which the loop condition below relies on.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, value, typeof(value) FROM preferences ORDER BY key", -1,
                           &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < 4; ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                // A NULL column comes back as a null pointer and is shown as empty text. The type
                // in the last column is computed by SQL, so reading the value as text here does
                // not change it.
                row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
    }
    // Outside the branch because SQLite may hand out a handle even when opening fails; closing a
    // null handle does nothing.
    sqlite3_close(db);
    return rows;
}

// Names containing "-wal" are skipped so that a log lying beside a set-aside database is not
// counted as a second one. The order is whatever the directory yields, so an index is meaningful
// only when there is a single result.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(SqlitePreferencesStore::DamagedInfix) != std::string::npos &&
            name.find("-wal") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the file if needed and runs all statements in `sql`, separated by semicolons. The
// connection is closed before returning, so none is left open when the store opens the file.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

TEST(SqlitePreferencesStore, WritesStayPendingUntilFlushThenPersistAcrossReopen) {
    fs::path file = FreshFolder("roundtrip") / "prefs.sqlite";
    {
        SqlitePreferencesStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("count", -7);
        store.SetFloat("volume", 0.1f);
        store.SetString("name", "Zoë");
        EXPECT_EQ(store.GetInt("count"), -7);  // reads see pending writes
        EXPECT_TRUE(Rows(file).empty());
        EXPECT_TRUE(store.Flush());
        // Rows come sorted by key. 0.1f is widened to a double before it is stored, hence
        // 0.100000001490116 at SQLite's 15 digits rather than 0.1.
        EXPECT_EQ(Rows(file), (std::vector<std::string>{"count|int|-7|integer", "name|string|Zoë|text",
                                                        "volume|float|0.100000001490116|real"}));
        store.SetInt("count", 8);
        store.SetString("count2", "x");
    }  // closing flushes what is pending
    SqlitePreferencesStore reopened(file);
    EXPECT_EQ(reopened.GetInt("count"), 8);
    // Exact comparison is right here: float to double and back loses nothing.
    EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reopened.GetString("name"), "Zoë");
    EXPECT_TRUE(reopened.HasKey("count2"));
    EXPECT_FALSE(reopened.HasKey("missing"));
    // Another kind reads as the default.
    EXPECT_EQ(reopened.GetInt("name", 42), 42);
    EXPECT_EQ(reopened.GetString("count", "d"), "d");
    EXPECT_EQ(reopened.GetFloat("count", 1.5f), 1.5f);

    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));  // WAL journal
}

TEST(SqlitePreferencesStore, EveryFlushFoldsTheLogIntoTheFile) {
    // After a flush the database file itself holds the commits, without its log: closing (and a quit)
    // then has nothing left to copy or sync.
    fs::path file = FreshFolder("fold") / "prefs.sqlite";
    // Left open while the copy is made, so the rows found there were put in the file by Flush and
    // not by closing.
    SqlitePreferencesStore store(file);
    store.SetInt("stars", 3);
    store.SetString("forms", "{}");
    ASSERT_TRUE(store.Flush());
    const fs::path copy = file.parent_path() / "copy.sqlite";
    fs::copy_file(file, copy);  // the file alone, its -wal left behind
    EXPECT_EQ(Rows(copy), (std::vector<std::string>{"forms|string|{}|text", "stars|int|3|integer"}));
}

// `damage` runs once before the first round and again after each, so it must also work on a
// healthy file left by the store. It is a plain function pointer, so the lambdas cannot capture
// anything.
struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
    bool keepsBytes;  // the set-aside file must hold exactly the original bytes
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class SqlitePreferencesDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(SqlitePreferencesDamage, FileIsSetAsideWithAnErrorAndStoreStartsFromDefaults) {
    fs::path folder = FreshFolder(std::string("damage-") + GetParam().name);
    fs::path file = folder / "prefs.sqlite";
    GetParam().damage(file);
    std::string original = ReadFile(file);

    for (int round = 1; round <= 2; ++round) {  // twice in the same second: the first aside file survives
        // Created anew each round, so exactly one error is expected per round and not a running
        // total.
        LogCapture log;
        {
            SqlitePreferencesStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.HasKey("count"));
            EXPECT_EQ(store.GetInt("count", 3), 3);
            store.SetInt("count", round);
            EXPECT_TRUE(store.Flush());
        }
        std::vector<fs::path> aside = AsideFiles(folder);
        // Fatal on mismatch, since aside[0] is read below. Round 1 expects one file, round 2
        // expects two.
        ASSERT_EQ(aside.size(), static_cast<size_t>(round));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevelKind::Error);
        EXPECT_NE(log.Entries()[0].message.find("'" + file.string() + "'"), std::string::npos);
        bool namesAside = false;
        // Which of the files this round produced cannot be told from the listing order, so a
        // mention of any one is accepted.
        for (const auto& path : aside) namesAside |= log.Contains("'" + path.string() + "'");
        EXPECT_TRUE(namesAside) << log.Entries()[0].message;
        // In round 1 the sole aside file must be the one read into `original`; in round 2 aside[0]
        // could be either.
        if (round == 1 && GetParam().keepsBytes) {
            EXPECT_EQ(ReadFile(aside[0]), original);
        }
        // The temporary store is destroyed at the end of this statement, so the file is closed
        // before it is damaged again.
        EXPECT_EQ(SqlitePreferencesStore(file).GetInt("count"), round);  // the fresh file works
        GetParam().damage(file);
    }
}

// The truncated header passes an explicit length of 19 because the text contains zero bytes, at
// which a plain C string would end: 15 characters, three escaped bytes and the literal's own
// terminator. That is well short of SQLite's 100-byte header.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePreferencesDamage,
    testing::Values(
        DamageCase{"garbage",
                   [](const fs::path& f) { WriteFile(f, std::string(5000, 'x') + "not a database"); }, true},
        DamageCase{"truncated-header",
                   [](const fs::path& f) { WriteFile(f, std::string("SQLite format 3\0\x10\0", 19)); }, true},
        DamageCase{"other-schema",
                   [](const fs::path& f) {
                       // Without this, round 2 would add the table to the store's sound file,
                       // which already has a preferences table.
                       fs::remove(f);
                       Exec(f, "CREATE TABLE scores (player TEXT, points INTEGER)");
                   },
                   false},
        DamageCase{
            "corrupt-page",
            [](const fs::path& f) {
                fs::remove(f);
                Exec(f,
                     "PRAGMA page_size=4096; CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind "
                     "TEXT NOT NULL, value NOT NULL); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                     "FROM n WHERE i < 2000) INSERT INTO preferences SELECT 'key' || i, 'int', i FROM n");
                // Opening for both input and output keeps the existing content; output alone would
                // truncate the file.
                std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
                // Offset 8192 is the start of the third page, given the page size set above. The
                // first page, with the header and schema, stays intact, so the damage lies deeper
                // than a header check reaches.
                io.seekp(2 * 4096);
                io << std::string(4096, '\xff');
            },
            true},
        DamageCase{"wrong-columns",
                   [](const fs::path& f) {
                       fs::remove(f);
                       // The table name is right, but `key` and `kind` are absent.
                       Exec(f, "CREATE TABLE preferences (name TEXT, value)");
                   },
                   false}),
    [](const testing::TestParamInfo<DamageCase>& info) {
        // GoogleTest allows only letters, digits and underscores here: "other-schema" becomes
        // "other_schema".
        std::string name = info.param.name;
        for (char& c : name) c = c == '-' ? '_' : c;
        return name;
    });

TEST(SqlitePreferencesStore, UnusableFolderKeepsValuesInMemoryWithAnError) {
    // FreshFolder makes the parent but not "missing", so SQLite has no folder to create the file
    // in.
    fs::path file = FreshFolder("no-folder") / "missing" / "prefs.sqlite";
    LogCapture log;
    SqlitePreferencesStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, file.string()), 1);
    store.SetString("name", "Ana");
    EXPECT_EQ(store.GetString("name"), "Ana");
    EXPECT_FALSE(store.Flush());  // reported, not silently lost
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace ss

namespace ss {

// One game per file: a second store on a file another store holds opens nothing and changes nothing;
// once the first closes, the file is free again.
TEST(SqlitePreferencesStore, SecondStoreOnAFileInUseTouchesNothing) {
    const fs::path file = FreshFolder("in-use") / "prefs.sqlite";
    LogCapture log;
    // Held by pointer so that it can be closed midway, before the third store opens.
    auto first = std::make_unique<SqlitePreferencesStore>(file);
    first->SetInt("stars", 17);
    ASSERT_TRUE(first->Flush());
    // The plain connection can still read while the first store holds the file. This snapshot is
    // compared again after the second store has come and gone.
    const std::vector<std::string> rows = Rows(file);
    {
        SqlitePreferencesStore second(file);
        EXPECT_TRUE(second.InUseElsewhere());
        EXPECT_FALSE(second.IsPersistent());
        EXPECT_FALSE(second.HasKey("stars"));
        second.SetInt("stars", 4);
        EXPECT_FALSE(second.Flush());
    }
    EXPECT_FALSE(first->InUseElsewhere());
    EXPECT_EQ(Rows(file), rows);
    // A file in use is told through InUseElsewhere, not as a logged error.
    EXPECT_TRUE(log.Entries().empty());
    first.reset();
    SqlitePreferencesStore third(file);
    EXPECT_FALSE(third.InUseElsewhere());
    EXPECT_EQ(third.GetInt("stars"), 17);
}

// A later release may add columns: the values are read and the file is kept, not set aside. A table
// without one of the three columns is no preferences table (see the damage cases).
TEST(SqlitePreferencesStore, ExtraColumnsAreReadNotSetAside) {
    const fs::path folder = FreshFolder("extra-column");
    const fs::path file = folder / "prefs.sqlite";
    // `kind` stands before `key` on purpose of the check: a store reading columns by position
    // would take 'int' for the key and miss "stars".
    Exec(file,
         "CREATE TABLE preferences (kind TEXT NOT NULL, key TEXT PRIMARY KEY NOT NULL, value NOT NULL, "
         "changed_at INTEGER DEFAULT 0); INSERT INTO preferences (key, kind, value) VALUES ('stars', 'int', "
         "9)");
    LogCapture log;
    {
        SqlitePreferencesStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("stars"), 9);
        store.SetInt("stars", 10);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_TRUE(AsideFiles(folder).empty());
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    EXPECT_EQ(SqlitePreferencesStore(file).GetInt("stars"), 10);
}

// Another program making the table at the moment the store opens a new file: the store waits for it and
// uses the table, instead of failing on "table preferences already exists".
TEST(SqlitePreferencesStore, TableMadeMeanwhileByAnotherProgramIsUsed) {
    const fs::path folder = FreshFolder("made-meanwhile");
    const fs::path file = folder / "prefs.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE; CREATE TABLE preferences (key TEXT "
                     "PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL); INSERT INTO preferences "
                     "VALUES ('stars', 'int', 5)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The commit needs its own thread because the store's constructor occupies this one. Until it
    // happens, `other` holds the write lock and its new table is invisible to other connections.
    std::thread commit([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    LogCapture log;
    {
        SqlitePreferencesStore store(file);
        // Must come before sqlite3_close below, as the thread still uses `other`.
        commit.join();
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("forms", 6);
        EXPECT_TRUE(store.Flush());
    }
    sqlite3_close(other);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    EXPECT_TRUE(AsideFiles(folder).empty());
    // Both rows must be there: 5 from the other program and 6 from the store, so neither replaced
    // the other's table.
    EXPECT_EQ(Rows(file), (std::vector<std::string>{"forms|int|6|integer", "stars|int|5|integer"}));
}

}  // namespace ss
