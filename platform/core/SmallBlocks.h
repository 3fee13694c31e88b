#pragma once

#include <cstddef>
#include <vector>

namespace NuvriUIKit {

/// Hands out small blocks from pages of its own, with a free list for each size. Layout makes and drops hundreds of
/// objects, formulas and forces for each row of a form, and the general allocator would spend more on each than on
/// what it holds, besides a header for every one.
///
/// Each thread takes from a pool of its own, without locking. A block may be given back on any thread: it joins that
/// thread's free list. Pages are never given back, so no block can outlive its memory; the pool of a thread that ends
/// waits for the next thread to start. Under the address sanitizer every block comes from the general allocator, so
/// that it sees each one come and go.
class SmallBlocks {
public:
    /// Larger blocks come from the general allocator.
    static constexpr std::size_t largest = 1024;

    static void* take(std::size_t bytes);
    static void give(void* block, std::size_t bytes) noexcept;

    /// The bytes of the calling thread's pages that hold no block, which the general allocator counts as in use: the
    /// free blocks and what is left of the newest page. It walks the free lists, so it is for measurements.
    static std::size_t idleBytes();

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
    ~SmallBlocks() = delete;

    static SmallBlocks& local();
    static std::size_t classOf(std::size_t bytes) { return (bytes + granule - 1) / granule - 1; }

    void* takeSmall(std::size_t bytes);
    void giveSmall(void* block, std::size_t bytes) noexcept;
    void* carve(std::size_t size);

    FreeBlock* free_[classCount] = {};
    Page* pages_ = nullptr;
    std::byte* unused_ = nullptr;
    std::byte* end_ = nullptr;
    /// Among the pools that wait for a thread.
    SmallBlocks* nextWaiting_ = nullptr;

    friend class SmallBlocksKeeper;
};

/// An allocator for `SmallVector` and the standard containers that takes its blocks from `SmallBlocks`.
template <class T> struct SmallBlockAllocator {
    using value_type = T;

    SmallBlockAllocator() = default;
    template <class U> SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(SmallBlocks::take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { SmallBlocks::give(block, count * sizeof(T)); }

    /// Any one can give back what another took.
    template <class U> bool operator==(const SmallBlockAllocator<U>&) const noexcept { return true; }
};

/// For the short lists that are made by the dozen for each row of a form, such as those of shaping and laying out text.
template <class T> using SmallBlockVector = std::vector<T, SmallBlockAllocator<T>>;

}  // namespace NuvriUIKit
