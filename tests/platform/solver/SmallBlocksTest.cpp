#include "platform/solver/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace NuvriUIKit {
namespace {

struct Block {
    std::byte* bytes;
    std::size_t size;
    std::byte mark;
};

bool holdsItsMark(const Block& block) {
    for (std::size_t index = 0; index < block.size; ++index)
        if (block.bytes[index] != block.mark)
            return false;
    return true;
}

// Blocks of every size, small and large, come and go in a random order over many pages. Each is filled with its own
// mark, and no block may ever overwrite another or come unaligned.
TEST(SmallBlocksTest, BlocksOfAnySizeNeverOverlap) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> sizes(1, SmallBlocks::largest + 64);
    std::vector<Block> live;
    std::uint8_t nextMark = 0;
    const auto take = [&] {
        const std::size_t size = sizes(random);
        auto* const bytes = static_cast<std::byte*>(SmallBlocks::take(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(double), 0U) << size;
        const auto mark = std::byte{++nextMark};
        std::memset(bytes, int(mark), size);
        live.push_back({bytes, size, mark});
    };
    for (int round = 0; round < 6; ++round) {
        for (int count = 0; count < 4000; ++count)
            take();
        for (std::size_t index = 0; index < live.size();) {
            ASSERT_TRUE(holdsItsMark(live[index])) << "a block of " << live[index].size << " bytes was overwritten";
            if (random() % 2) {
                SmallBlocks::give(live[index].bytes, live[index].size);
                live[index] = live.back();
                live.pop_back();
            } else {
                ++index;
            }
        }
    }
    for (const Block& block : live) {
        EXPECT_TRUE(holdsItsMark(block));
        SmallBlocks::give(block.bytes, block.size);
    }
}

}  // namespace
}  // namespace NuvriUIKit
