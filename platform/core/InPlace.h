#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace NuvriUIKit {

/// Room within an object for one of a class that its header need not know, so that the two share the processor's
/// cache lines. The owner makes and ends it where that class is known; it holds nothing before and after.
template <class T, std::size_t size, std::size_t alignment> class InPlace {
public:
    InPlace() = default;
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;

    template <class... Arguments> T& emplace(Arguments&&... arguments) {
        static_assert(sizeof(T) <= size && alignof(T) <= alignment, "the room is too small");
        return *::new (static_cast<void*>(storage_)) T(std::forward<Arguments>(arguments)...);
    }

    void destroy() { std::destroy_at(get()); }

    T* get() const { return std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    alignas(alignment) mutable std::byte storage_[size];
};

}  // namespace NuvriUIKit
