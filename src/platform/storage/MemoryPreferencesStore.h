#pragma once
// Preferences kept in memory only: the store of tests and the default before the application installs its
// own.

#include <map>

#include "platform/storage/PreferencesStore.h"

namespace ss {

class MemoryPreferencesStore : public PreferencesStore {
  public:
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    bool HasKey(const std::string& key) const override;
    void Remove(const std::string& key) override;

    /// Number of commits so far (one per `Flush`, or per outermost batch), so that tests can see that a
    /// save reached "permanent storage".
    int FlushCount() const { return flushCount; }
    /// Every stored value, ordered by key.
    const std::map<std::string, PreferenceValue>& Values() const { return values; }

  protected:
    bool Commit() override;

  private:
    std::map<std::string, PreferenceValue> values;
    int flushCount = 0;
};

}  // namespace ss
