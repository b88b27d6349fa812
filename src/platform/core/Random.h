#pragma once
// The engine's one shared, seedable random source.

#include <cstdint>
#include <random>

namespace ss {

class Random {
  public:
    static void Seed(std::uint32_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [min, max].
    static float Range(float min, float max);
    /// Uniform float in [0, 1].
    static float Value();
    static std::mt19937& Generator();
    /// A uniform number in [0, range) (range > 0) and one in [0, 1), from `generator`'s next numbers,
    /// the same on every standard library.
    static std::uint32_t Below(std::mt19937& generator, std::uint32_t range);
    static float Canonical(std::mt19937& generator);
};

}  // namespace ss
