#pragma once
// The engine's persisted key/value preferences: 32-bit integers, 32-bit floats and texts under string keys.
//
// Writes are visible to reads at once and reach permanent storage with the next `Flush`. A `Batch` groups
// the writes and flushes of one user action (one answer: the completed tasks, the flags, the numbers) so
// that they reach the file as one transaction: after a crash the file holds all of them or none.

#include <cstdint>
#include <string>
#include <variant>

namespace ss {

/// One stored preference value; the alternative is the value's kind.
using PreferenceValue = std::variant<int32_t, float, std::string>;

class PreferencesStore {
  public:
    virtual ~PreferencesStore() = default;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    /// A key that is missing or holds a value of another kind reads as `defaultValue`.
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;

    /// True when the key holds a value of any kind.
    virtual bool HasKey(const std::string& key) const = 0;
    /// Takes the key away; like a write, it reaches permanent storage with the next `Flush`.
    virtual void Remove(const std::string& key) = 0;

    /// Commits every write since the last commit as one transaction. Returns false (and logs) when they
    /// could not be stored; they then stay pending for the next flush. Inside a `Batch` nothing is
    /// committed yet: the flush is remembered, true is returned, and the batch's end commits.
    bool Flush();

    /// Holds back every flush of the store while it lives; when the outermost batch of the store ends,
    /// everything written meanwhile is committed once, as one transaction (if any flush was asked for;
    /// writes without a flush stay pending as usual). Batches nest. A batch must end before its store is
    /// destroyed or replaced (`Preferences::Use`); keep it on the stack around one action.
    class Batch {
      public:
        explicit Batch(PreferencesStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        PreferencesStore& store;
    };

    /// True while a batch of this store is open.
    bool InBatch() const { return batchDepth > 0; }

  protected:
    /// Stores every pending write as one transaction; see `Flush`.
    virtual bool Commit() = 0;

  private:
    int batchDepth = 0;
    bool flushWanted = false;
};

}  // namespace ss
