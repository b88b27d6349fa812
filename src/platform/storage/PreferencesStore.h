#pragma once
// The engine's persisted key/value preferences: 32-bit integers, 32-bit floats and texts under string keys.

#include <cstdint>
#include <string>
#include <variant>

namespace ss {

/// One stored preference value; the alternative is the value's kind.
using PreferenceValue = std::variant<int32_t, float, std::string>;

class PreferencesStore {
  public:
    virtual ~PreferencesStore() = default;

    /// Writes are visible to reads at once and reach permanent storage with the next `Flush`.
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    /// A key that is missing or holds a value of another kind reads as `defaultValue`.
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;

    /// True when the key holds a value of any kind.
    virtual bool HasKey(const std::string& key) const = 0;

    /// Commits every write since the last flush. Returns false (and logs) when they could not be stored;
    /// they then stay pending for the next flush.
    virtual bool Flush() = 0;
};

}  // namespace ss
