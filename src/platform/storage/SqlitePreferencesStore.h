#pragma once
// Preferences persisted in one SQLite file (WAL journal, synchronous FULL). Writes stay pending in memory
// until `Flush`, which commits all of them as one transaction.
//
// The file holds one table, `preferences(key TEXT PRIMARY KEY, kind TEXT, value)`, kind being "int",
// "float" or "string". A file that SQLite reports as damaged (or as no database) is renamed aside to
// `<name>.damaged-<UTC time>`, an error naming both paths is logged and the store starts empty. A file
// that can be read but not written (read-only, or in a read-only folder) is read, one error says that
// nothing will be saved, and changes stay in memory. A path that is not a regular file (a device, a folder,
// a link to either or to nothing) is refused and never opened. Other failures (busy, out of memory) leave
// the file alone and keep the values in memory.
//
// One store at a time uses a file: the store holds an exclusive lock on it (flock) from opening to
// closing, and a second store on the same file, in this process or another, opens nothing, reads and
// writes nothing and reports `InUseElsewhere` (one game per preferences file).

#include <filesystem>
#include <map>

#include "platform/storage/PreferencesStore.h"
#include "platform/storage/SqliteFiles.h"

struct sqlite3;

namespace ss {

class SqlitePreferencesStore : public PreferencesStore {
  public:
    /// Opens (or creates, with mode 0600) the store in `file`. Never fails: when even a fresh file cannot
    /// be used, the store keeps its values in memory only (see `IsPersistent`).
    explicit SqlitePreferencesStore(std::filesystem::path file);
    /// Flushes pending writes, then closes the file.
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    bool HasKey(const std::string& key) const override;

    const std::filesystem::path& File() const { return file; }
    /// False when the file could not be used and values live in memory only.
    bool IsPersistent() const { return db != nullptr; }
    /// True when the file was read but cannot be written: its values are used, changes stay in memory.
    bool IsReadOnly() const { return readOnly; }
    /// True when another store (another game) holds the file: this one left it untouched and keeps its
    /// values in memory; nothing is logged, the caller says what follows.
    bool InUseElsewhere() const { return inUseElsewhere; }

    static constexpr const char* DamagedInfix = SqliteFiles::DamagedInfix;

  protected:
    bool Commit() override;

  private:
    enum class OpenResult { Ready, Damaged, ReadOnly, Unavailable };

    static OpenResult Classify(int sqliteCode);
    OpenResult OpenFile(std::string& reason);
    OpenResult ReadOnlyCopy(std::string& reason);
    /// Opens `file` with the URI `options` ("?mode=ro") and SQLite's open `flags`, reads every value and
    /// closes it again.
    OpenResult ReadFrom(const char* options, int flags, std::string& reason);
    /// Takes the file's lock; false when another store holds it.
    bool Lock();
    OpenResult ReadAll(std::string& reason);
    void SetAside(const std::string& reason);
    void Close();
    const PreferenceValue* Find(const std::string& key) const;

    std::filesystem::path file;
    sqlite3* db = nullptr;  // owned; closed by Close()
    bool readOnly = false;
    bool inUseElsewhere = false;
    int lockFd = -1;  // owned; holds the file's lock until the store closes
    std::map<std::string, PreferenceValue> committed;
    std::map<std::string, PreferenceValue> pending;
};

}  // namespace ss
