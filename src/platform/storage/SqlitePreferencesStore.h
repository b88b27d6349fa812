#pragma once
// Preferences persisted in one SQLite file (WAL journal, synchronous FULL). Writes stay pending in memory
// until `Flush`, which commits all of them as one transaction.
//
// The file holds one table, `preferences(key TEXT PRIMARY KEY, kind TEXT, value)`, kind being "int",
// "float" or "string". A file that cannot be opened or is damaged is renamed aside to
// `<name>.damaged-<UTC time>`, an error naming both paths is logged and the store starts empty.

#include <filesystem>
#include <map>

#include "platform/storage/PreferencesStore.h"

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
    bool Flush() override;

    const std::filesystem::path& File() const { return file; }
    /// False when the file could not be used and values live in memory only.
    bool IsPersistent() const { return db != nullptr; }

    static constexpr const char* DamagedInfix = ".damaged-";

  private:
    enum class OpenResult { Ready, Damaged, Unavailable };

    OpenResult OpenFile(std::string& reason);
    bool ReadAll(std::string& reason);
    void SetAside(const std::string& reason);
    void Close();
    const PreferenceValue* Find(const std::string& key) const;

    std::filesystem::path file;
    sqlite3* db = nullptr;  // owned; closed by Close()
    std::map<std::string, PreferenceValue> committed;
    std::map<std::string, PreferenceValue> pending;
};

}  // namespace ss
