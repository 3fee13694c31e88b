/*
 * Stores elements either in the object or in one block from the allocator, and goes through
 * `begin()` so that element access need not know which. Growth happens in `reserve`, which
 * switches to the block; after that, only `reset` returns to the inline storage. `capacity_` is
 * what tells the two apart.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace NuvriUIKit {

/// A vector of plain values that keeps its first few in place. Layout holds several short lists for every constraint,
/// which as `std::vector`s would be most of its memory.
template <class T, std::uint32_t inlineCapacity, class Allocator = std::allocator<T>> class SmallVector {
    // Elements are moved by plain copying and dropped without destruction, as in `clear` and
    // `pop_back`.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    SmallVector() = default;
    SmallVector(const SmallVector& other) { *this = other; }
    ~SmallVector() { release(); }

    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) {
            clear();
            reserve(other.size_);
            std::uninitialized_copy(other.begin(), other.end(), begin());
            size_ = other.size_;
        }
        return *this;
    }

    std::uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T* begin() { return isInline() ? reinterpret_cast<T*>(inline_) : heap_; }
    const T* begin() const { return isInline() ? reinterpret_cast<const T*>(inline_) : heap_; }
    T* end() { return begin() + size_; }
    const T* end() const { return begin() + size_; }
    T& operator[](std::size_t index) { return begin()[index]; }
    const T& operator[](std::size_t index) const { return begin()[index]; }
    T& back() { return end()[-1]; }

    void reserve(std::size_t capacity) {
        if (capacity <= capacity_)
            return;
        T* const storage = Allocator().allocate(capacity);
        std::uninitialized_copy(begin(), end(), storage);
        // The elements are copied out before this, since writing `heap_` overwrites inline ones,
        // and `capacity_` must still describe the old storage here.
        release();
        heap_ = storage;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    // Taken by value, so an element of this same vector can be pushed even when growing frees its
    // storage. A full capacity of 8 grows to 8 + 4 + 1 = 13.
    void push_back(T value) {
        if (size_ == capacity_)
            reserve(size_ + size_ / 2 + 1);
        std::construct_at(end(), value);
        ++size_;
    }

    void insert(std::size_t index, T value) {
        push_back(value);
        std::copy_backward(begin() + index, end() - 1, end());
        (*this)[index] = value;
    }

    void erase(const T* position) {
        T* const gap = begin() + (position - begin());
        std::copy(gap + 1, end(), gap);
        --size_;
    }

    void pop_back() { --size_; }
    void clear() { size_ = 0; }

    /// Empties the vector and gives its memory back.
    void reset() {
        release();
        size_ = 0;
        capacity_ = inlineCapacity;
    }

private:
    // Holds because `reserve` allocates only for more than the current capacity, so a block is
    // always larger than `inlineCapacity`.
    bool isInline() const { return capacity_ == inlineCapacity; }

    void release() {
        if (!isInline())
            Allocator().deallocate(heap_, capacity_);
    }

    union {
        T* heap_ = nullptr;
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may well be pointers
        alignas(T) std::byte inline_[std::max<std::size_t>(1, inlineCapacity * sizeof(T))];
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = inlineCapacity;
};

}  // namespace NuvriUIKit
