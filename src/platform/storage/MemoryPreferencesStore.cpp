/*
 * Keeps preferences in one ordered map of variants, where each setter replaces the value under its
 * key and each getter goes through Read, which falls back to the default.
 */
#include "platform/storage/MemoryPreferencesStore.h"

namespace ss {
namespace {

template <typename T>
T Read(const std::map<std::string, PreferenceValue>& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // The kind must match exactly, with no conversion: after SetInt("a", 3), GetFloat("a", 1.5f)
    // finds an int32_t and returns 1.5f.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

}  // namespace

void MemoryPreferencesStore::SetInt(const std::string& key, int32_t value) {
    values[key] = value;
}
void MemoryPreferencesStore::SetFloat(const std::string& key, float value) {
    values[key] = value;
}
void MemoryPreferencesStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

int32_t MemoryPreferencesStore::GetInt(const std::string& key, int32_t defaultValue) const {
    return Read(values, key, defaultValue);
}
float MemoryPreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(values, key, defaultValue);
}
std::string MemoryPreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(values, key, defaultValue);
}

bool MemoryPreferencesStore::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}

void MemoryPreferencesStore::Remove(const std::string& key) {
    // Erasing a missing key does nothing.
    values.erase(key);
}

bool MemoryPreferencesStore::Commit() {
    // The values are already in the map, so there is nothing to store and no way to fail; only the
    // count changes.
    ++flushCount;
    return true;
}

}  // namespace ss
