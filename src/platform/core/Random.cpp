#include "platform/core/Random.h"

#include <cmath>

namespace ss {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(20261223u);
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

// The standard distributions are free to map the generator's numbers as each library likes, so a seed
// would give other tasks in a build on another standard library (the browser's). These map them one
// way everywhere: the way the native build's library (GCC's) does, so its seeded runs stay as they were.

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(Generator(), width)));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return Canonical(Generator()) * (max - min) + min;
}

std::uint32_t Random::Below(std::mt19937& generator, std::uint32_t range) {
    // Multiply and keep the high half, drawing again in the rare band that would favour some results.
    std::uint64_t product = std::uint64_t{generator()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{generator()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

float Random::Canonical(std::mt19937& generator) {
    const float sum = static_cast<float>(generator());
    const float value = sum / 4294967296.0f;
    return value >= 1.0f ? std::nextafter(1.0f, 0.0f) : value;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace ss
