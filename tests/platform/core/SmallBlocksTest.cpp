#include "platform/core/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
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

struct Marker {
    std::uint8_t nextMark = 0;

    Block take(std::size_t size) {
        auto* const bytes = static_cast<std::byte*>(SmallBlocks::take(size));
        const auto mark = std::byte{++nextMark};
        std::memset(bytes, int(mark), size);
        return {bytes, size, mark};
    }
};

// Blocks of every size, small and large, come and go in a random order over many pages. Each is filled with its own
// mark, and no block may ever overwrite another or come unaligned.
TEST(SmallBlocksTest, BlocksOfAnySizeNeverOverlap) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> sizes(1, SmallBlocks::largest + 64);
    std::vector<Block> live;
    Marker marker;
    const auto take = [&] {
        live.push_back(marker.take(sizes(random)));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(live.back().bytes) % alignof(double), 0U) << live.back().size;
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

#if !defined(__SANITIZE_ADDRESS__)
// Measurements take the idle bytes off what the general allocator counts, so a block given back must count as idle.
TEST(SmallBlocksTest, GivenBlocksCountAsIdle) {
    std::vector<void*> blocks;
    for (int count = 0; count < 100; ++count)
        blocks.push_back(SmallBlocks::take(40));
    const std::size_t idle = SmallBlocks::idleBytes();
    for (void* block : blocks)
        SmallBlocks::give(block, 40);
    EXPECT_EQ(SmallBlocks::idleBytes(), idle + 100 * 40);
}
#endif

// Objects may be let go of on another thread than the one that made them, and threads end while their blocks live on.
TEST(SmallBlocksTest, BlocksOutliveTheirThreadAndMayGoBackOnAnother) {
    std::vector<Block> live;
    Marker marker;
    const auto takeOnAThreadOfItsOwn = [&](std::size_t count) {
        std::thread([&] {
            for (std::size_t index = 0; index < count; ++index)
                live.push_back(marker.take(8 + index % 200));
        }).join();
    };
    takeOnAThreadOfItsOwn(3000);
    std::vector<Block> kept;
    for (std::size_t index = 0; index < live.size(); ++index) {
        if (index % 2)
            kept.push_back(live[index]);
        else
            SmallBlocks::give(live[index].bytes, live[index].size);
    }
    live = std::move(kept);
    takeOnAThreadOfItsOwn(3000);
    for (int count = 0; count < 3000; ++count)
        live.push_back(marker.take(8 + count % 200));
    for (const Block& block : live) {
        ASSERT_TRUE(holdsItsMark(block)) << "a block of " << block.size << " bytes was overwritten";
        SmallBlocks::give(block.bytes, block.size);
    }
}

}  // namespace
}  // namespace NuvriUIKit
