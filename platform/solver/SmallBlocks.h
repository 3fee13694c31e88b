#pragma once

#include <cstddef>
#include <new>

namespace NuvriUIKit {

/// Hands out the small blocks that the solver's formulas, lists of users and forces keep, from pages of its own, one
/// pool to a thread. Layout makes and drops hundreds of them for each row of a form, and the general allocator would
/// spend more on each than the solver spends on what it holds, besides a header for every one. A block that is given
/// back is kept for the next of its size; the pages go back only when the thread ends with none of them in use.
class SmallBlocks {
public:
    /// Larger blocks come from the general allocator.
    static constexpr std::size_t largest = 256;

    static void* take(std::size_t bytes);
    static void give(void* block, std::size_t bytes) noexcept;

    SmallBlocks(const SmallBlocks&) = delete;
    SmallBlocks& operator=(const SmallBlocks&) = delete;

private:
    static constexpr std::size_t granule = 8;
    static constexpr std::size_t classCount = largest / granule;

    struct FreeBlock {
        FreeBlock* next;
    };
    struct Page;

    SmallBlocks() = default;
    ~SmallBlocks();

    static SmallBlocks& local();
    static std::size_t classOf(std::size_t bytes) { return (bytes + granule - 1) / granule - 1; }

    void* takeSmall(std::size_t bytes);
    void giveSmall(void* block, std::size_t bytes) noexcept;
    void* carve(std::size_t size);

    FreeBlock* free_[classCount] = {};
    Page* pages_ = nullptr;
    std::byte* unused_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t inUse_ = 0;

    friend class SmallBlocksReaper;
};

/// An allocator for `SmallVector` that takes its blocks from the thread's `SmallBlocks`.
template <class T> struct SmallBlockAllocator {
    using value_type = T;

    T* allocate(std::size_t count) { return static_cast<T*>(SmallBlocks::take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { SmallBlocks::give(block, count * sizeof(T)); }
};

}  // namespace NuvriUIKit
