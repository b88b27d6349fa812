#pragma once
// Ids for records kept in a dictionary keyed by int.

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"

namespace ss {

class IdGenerator {
  public:
    /// The id that means that no record exists.
    static constexpr int InvalidId = -1;

    /// The largest key plus 1, or 1 for an empty dictionary (any map from int). Ids so made are never
    /// reused while the largest record stays. When the largest key is already the largest int, no id is
    /// left above it: logs an error and returns InvalidId.
    template <class Map>
    static int GetUniqueId(const Map& records) {
        if (records.empty()) return 1;
        int largest = std::numeric_limits<int>::min();
        for (const auto& record : records) largest = std::max(largest, static_cast<int>(record.first));
        if (largest == std::numeric_limits<int>::max()) {
            Log::Error("IdGenerator: no id is left above the largest record");
            return InvalidId;
        }
        return largest + 1;
    }
};

}  // namespace ss
