#include "platform/core/ConstantArray.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ss {
namespace {

struct Slot {
    void* object = nullptr;
    std::uint32_t generation = 1;
};

// Ready before any static initialiser runs, as the handle registry must be.
constinit ConstantArray<Slot> registry;

// The registry's whole use: grow one by one past its first blocks, keep what was written, reuse freed
// slots from the back.
TEST(ConstantArray, GrowsKeepingItsValuesAndHandsBackTheLastFreed) {
    EXPECT_TRUE(registry.empty());
    for (std::uint32_t i = 0; i < 1000; ++i) {
        registry.emplace_back();
        EXPECT_EQ(registry.back().generation, 1u);  // value-initialised, as the default member says
        registry[i].generation = i + 7;
    }
    ASSERT_EQ(registry.size(), 1000u);
    for (std::uint32_t i = 0; i < 1000; ++i) ASSERT_EQ(registry[i].generation, i + 7);

    ConstantArray<std::uint32_t> freed;
    freed.push_back(3);
    freed.push_back(9);
    EXPECT_EQ(freed.back(), 9u);
    freed.pop_back();
    EXPECT_EQ(freed.back(), 3u);
    freed.pop_back();
    EXPECT_TRUE(freed.empty());
}

}  // namespace
}  // namespace ss
