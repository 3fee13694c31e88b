#include "platform/core/SmallBlocks.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>

namespace NuvriUIKit {

struct SmallBlocks::Page {
    static constexpr std::size_t size = 16 * 1024;

    Page* next;
    alignas(std::max_align_t) std::byte bytes[size - sizeof(std::max_align_t)];
};

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool isPooling = false;
#else
constexpr bool isPooling = true;
#endif

[[gnu::tls_model("initial-exec")]] thread_local SmallBlocks* pool = nullptr;

std::mutex waitingLock;
SmallBlocks* waiting = nullptr;

}  // namespace

/// Hands its thread's pool on to the pools that wait, when the thread ends.
class SmallBlocksKeeper {
public:
    ~SmallBlocksKeeper() {
        SmallBlocks* const mine = std::exchange(pool, nullptr);
        const std::lock_guard lock(waitingLock);
        mine->nextWaiting_ = std::exchange(waiting, mine);
    }
};

void* SmallBlocks::take(std::size_t bytes) {
    if (bytes > largest || !isPooling)
        return ::operator new(bytes);
    return (pool ? *pool : local()).takeSmall(bytes);
}

void SmallBlocks::give(void* block, std::size_t bytes) noexcept {
    if (bytes > largest || !isPooling)
        ::operator delete(block, bytes);
    else
        (pool ? *pool : local()).giveSmall(block, bytes);
}

[[gnu::noinline]] SmallBlocks& SmallBlocks::local() {
    {
        const std::lock_guard lock(waitingLock);
        if (waiting)
            pool = std::exchange(waiting, waiting->nextWaiting_);
    }
    if (!pool)
        pool = new SmallBlocks;
    // Objects of the thread's own that go after the keeper take a pool again, which then stays with the thread.
    thread_local SmallBlocksKeeper keeper;
    return *pool;
}

std::size_t SmallBlocks::idleBytes() {
    if (!isPooling || !pool)
        return 0;
    std::size_t idle = std::size_t(pool->end_ - pool->unused_);
    for (std::size_t sizeClass = 0; sizeClass < classCount; ++sizeClass)
        for (const FreeBlock* block = pool->free_[sizeClass]; block; block = block->next)
            idle += (sizeClass + 1) * granule;
    return idle;
}

void* SmallBlocks::takeSmall(std::size_t bytes) {
    FreeBlock*& head = free_[classOf(bytes)];
    if (FreeBlock* const block = head) {
        head = block->next;
        return block;
    }
    return carve((classOf(bytes) + 1) * granule);
}

void SmallBlocks::giveSmall(void* block, std::size_t bytes) noexcept {
    FreeBlock*& head = free_[classOf(bytes)];
    head = ::new (block) FreeBlock{head};
}

// What is left of a page when a block no longer fits goes to the free lists of the sizes that it can still hold.
void* SmallBlocks::carve(std::size_t size) {
    if (std::size_t(end_ - unused_) < size) {
        while (std::size_t(end_ - unused_) >= granule) {
            const std::size_t piece = std::min(std::size_t(end_ - unused_), largest) / granule * granule;
            FreeBlock*& head = free_[classOf(piece)];
            head = ::new (unused_) FreeBlock{head};
            unused_ += piece;
        }
        auto* const page = new Page;
        page->next = std::exchange(pages_, page);
        unused_ = page->bytes;
        end_ = page->bytes + sizeof page->bytes;
    }
    return std::exchange(unused_, unused_ + size);
}

}  // namespace NuvriUIKit
