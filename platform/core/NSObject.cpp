#include "platform/core/NSObject.h"

namespace NuvriUIKit {
namespace {

// The count of a dying object is parked here, so that a Ref taken by its destructor cannot free it a second time.
constexpr std::uint32_t dying = 1U << 30;

constinit std::atomic<std::size_t> liveObjects = 0;

}  // namespace

void detail::WeakLink::release() noexcept {
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

NSObject::~NSObject() = default;

std::size_t NSObject::liveObjectCount() noexcept {
    return liveObjects.load(std::memory_order_relaxed);
}

void NSObject::finishConstruction() {
    // Until now the object owned itself, which let its constructors take and drop references to it.
    references_.fetch_sub(1, std::memory_order_relaxed);
    liveObjects.fetch_add(1, std::memory_order_relaxed);
    didConstruct();
}

void NSObject::release() const noexcept {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    references_.store(dying, std::memory_order_relaxed);
    if (auto* link = weakLink_.exchange(nullptr)) {
        link->object = nullptr;
        link->release();
    }
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
    delete this;
}

detail::WeakLink* NSObject::retainedWeakLink() const {
    if (references_.load(std::memory_order_relaxed) >= dying)
        return nullptr;
    auto* link = weakLink_.load(std::memory_order_acquire);
    if (!link) {
        auto* fresh = new detail::WeakLink{this, 1};
        if (weakLink_.compare_exchange_strong(link, fresh))
            link = fresh;
        else
            delete fresh;
    }
    link->retain();
    return link;
}

}  // namespace NuvriUIKit
