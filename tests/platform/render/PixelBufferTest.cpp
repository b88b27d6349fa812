#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "platform/render/PixelBuffer.h"

namespace ss {
namespace {

// Small and large-page sized buffers hold what is written over their whole length, and a move hands
// the memory over, leaving the moved-from buffer empty.
TEST(PixelBuffer, HoldsWhatIsWrittenOverItsWholeLengthAndMovesItsMemory) {
    for (std::size_t bytes : {std::size_t{1}, std::size_t{4096 * 3 + 12}, (std::size_t{2} << 20) + 4000}) {
        PixelBuffer buffer(bytes);
        ASSERT_NE(buffer.Data(), nullptr);
        ASSERT_EQ(buffer.Size(), bytes);
        for (std::size_t i = 0; i < bytes; ++i) buffer.Data()[i] = static_cast<std::uint8_t>(i * 13);
        PixelBuffer moved(std::move(buffer));
        EXPECT_EQ(buffer.Data(), nullptr);
        EXPECT_EQ(buffer.Size(), 0u);
        PixelBuffer assigned(16);
        assigned = std::move(moved);
        ASSERT_EQ(assigned.Size(), bytes);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            wrong += assigned.Data()[i] != static_cast<std::uint8_t>(i * 13);
        EXPECT_EQ(wrong, 0u) << bytes << " bytes";
    }
    EXPECT_EQ(PixelBuffer(0).Data(), nullptr);
}

}  // namespace
}  // namespace ss
