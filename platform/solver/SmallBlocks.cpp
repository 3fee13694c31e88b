#include "platform/solver/SmallBlocks.h"

#include <algorithm>
#include <utility>

namespace NuvriUIKit {

struct SmallBlocks::Page {
    static constexpr std::size_t size = 16 * 1024;

    Page* next;
    alignas(std::max_align_t) std::byte bytes[size - sizeof(std::max_align_t)];
};

namespace {

// The address sanitizer sees each block come and go only where the general allocator hands them out.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool isPooling = false;
#else
constexpr bool isPooling = true;
#endif

// The pool outlives the thread's other objects, which may give blocks back as they go, and leaves with the last block.
[[gnu::tls_model("initial-exec")]] thread_local SmallBlocks* pool = nullptr;

}  // namespace

class SmallBlocksReaper {
public:
    ~SmallBlocksReaper() {
        if (pool && pool->inUse_ == 0) {
            delete pool;
            pool = nullptr;
        }
    }
};

[[gnu::noinline]] SmallBlocks& SmallBlocks::local() {
    thread_local SmallBlocksReaper reaper;
    if (!pool)
        pool = new SmallBlocks;
    return *pool;
}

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

SmallBlocks::~SmallBlocks() {
    while (pages_)
        delete std::exchange(pages_, pages_->next);
}

void* SmallBlocks::takeSmall(std::size_t bytes) {
    ++inUse_;
    FreeBlock*& head = free_[classOf(bytes)];
    if (FreeBlock* const block = head) {
        head = block->next;
        return block;
    }
    return carve((classOf(bytes) + 1) * granule);
}

void SmallBlocks::giveSmall(void* block, std::size_t bytes) noexcept {
    --inUse_;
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
