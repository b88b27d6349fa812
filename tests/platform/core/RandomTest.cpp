#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace ss {
namespace {

// A seed must give the same run on every build: the engine's own mapping of the generator's numbers is
// the native library's, number for number, over small and huge ranges and the float range.
TEST(Random, MapsTheGeneratorsNumbersAsTheNativeLibraryDoes) {
    const struct {
        int min, maxExclusive;
    } ranges[] = {{0, 1}, {0, 2}, {0, 3}, {1, 11}, {-5, 5}, {0, 21}, {0, 1000}, {0, 0x40000001}, {-2147483647, 2147483647}};
    for (const auto& r : ranges) {
        std::mt19937 ours(7), theirs(7);
        std::uniform_int_distribution<int> d(r.min, r.maxExclusive - 1);
        for (int i = 0; i < 20000; ++i) {
            const int expected = d(theirs);
            const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(r.maxExclusive) - r.min);
            ASSERT_EQ(r.min + static_cast<std::int64_t>(Random::Below(ours, width)), expected)
                << r.min << ".." << r.maxExclusive << " draw " << i;
        }
    }
    std::mt19937 ours(11), theirs(11);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(Random::Canonical(ours), d(theirs)) << "draw " << i;
}

}  // namespace
}  // namespace ss
