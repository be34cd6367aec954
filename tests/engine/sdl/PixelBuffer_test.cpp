// Every Reset gives as many zero pixels as asked, small or past a huge page, however the last
// ones were written.

#include "engine/sdl/PixelBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace tolvar {
namespace {

TEST(PixelBufferTest, EveryResetGivesFreshZeroPixels) {
    PixelBuffer buffer;
    EXPECT_EQ(buffer.size(), 0u);
    for (const std::size_t count : {std::size_t{1}, std::size_t{1000}, std::size_t{600 * 1024}, std::size_t{1600 * 900 + 1024},
                                    std::size_t{1000}}) {
        ASSERT_TRUE(buffer.Reset(count));
        ASSERT_EQ(buffer.size(), count);
        EXPECT_TRUE(std::all_of(buffer.data(), buffer.data() + count, [](std::uint32_t p) { return p == 0; }));
        std::fill(buffer.data(), buffer.data() + count, 0xFF00FF00u);  // every pixel writable
    }
    ASSERT_TRUE(buffer.Reset(0));
    EXPECT_EQ(buffer.size(), 0u);
}

}  // namespace
}  // namespace tolvar
