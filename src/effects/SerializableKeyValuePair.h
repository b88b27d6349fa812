#pragma once
// A plain key/value record, the base of the tables a scene builder fills and of the player's progress
// records.

#include <utility>

namespace ss {

template <typename TKey, typename TValue>
class SerializableKeyValuePair {
  public:
    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : key(std::move(key)), val(std::move(value)) {}

    const TKey& Key() const { return key; }
    void SetKey(TKey value) { key = std::move(value); }
    const TValue& Value() const { return val; }
    void SetValue(TValue value) { val = std::move(value); }

    bool operator==(const SerializableKeyValuePair&) const = default;

  private:
    TKey key{};
    TValue val{};
};

}  // namespace ss
