/*
 * Every draw comes from one function-local Mersenne Twister that starts from a fixed seed, so a
 * run that never calls Seed repeats the same sequence.
 */
#include "platform/core/Random.h"

namespace ss {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(20261223u);
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The integer distribution includes both ends, hence the minus one.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(Generator());
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace ss
