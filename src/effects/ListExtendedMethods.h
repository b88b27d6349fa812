#pragma once
// Shuffling and random picks over indexed lists.

#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Random.h"

namespace ss {

class ListExtendedMethods {
  public:
    /// In-place Fisher-Yates from the end, with a new generator seeded from the clock on every call.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937 generator(
            static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(generator);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    /// An item at an index drawn uniformly from the engine's shared random source. The list must not be
    /// empty (a programming error).
    template <class T>
    static T& GetRandomItem(std::vector<T>& list) {
        SS_ASSERT(!list.empty(), "GetRandomItem on an empty list");
        return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static const T& GetRandomItem(const std::vector<T>& list) {
        SS_ASSERT(!list.empty(), "GetRandomItem on an empty list");
        return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace ss
