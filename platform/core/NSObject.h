#pragma once

#include "platform/core/SmallBlocks.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace NuvriUIKit {

class NSCoder;
class NSObject;
template <class T> class Ref;
template <class T> class Weak;
template <class T> class CompactRef;
template <class T> class CompactWeak;
template <class T, class... Arguments> Ref<T> make(Arguments&&... arguments);

namespace detail {

/// Outlives its object for as long as a `Weak` still asks after it.
struct WeakLink {
    const NSObject* object;
    std::atomic<std::uint32_t> references;

    void retain() noexcept { references.fetch_add(1, std::memory_order_relaxed); }
    void release() noexcept;

    static void* operator new(std::size_t size) { return SmallBlocks::take(size); }
    static void operator delete(void* link, std::size_t size) noexcept { SmallBlocks::give(link, size); }
};

}  // namespace detail

/// The base of every reference type. Objects come from `make`, are owned through `Ref`, and die as soon as the last
/// owner lets go. References may be copied on any thread; a `Weak` is read only on the thread that frees its object.
class NSObject {
public:
    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;

    /// Takes the values that an archive or an interface file holds for a newly made object.
    virtual void initWithCoder(NSCoder&) {}

    /// Sent to each object of an interface file once all of them are made, placed and connected.
    virtual void awakeFromNib() {}

    /// Objects come from small blocks, as most are made and dropped by the hundred with the views of a window.
    static void* operator new(std::size_t size) { return SmallBlocks::take(size); }
    static void operator delete(void* object, std::size_t size) noexcept { SmallBlocks::give(object, size); }

    /// How many objects exist in the process, so that a test can tell that a scene was freed whole.
    static std::size_t liveObjectCount() noexcept;

protected:
    virtual ~NSObject();

    /// Runs once the whole object stands: the place for set-up that calls members which a subclass may override.
    virtual void didConstruct() {}

private:
    template <class> friend class Ref;
    template <class> friend class Weak;
    template <class> friend class CompactRef;
    template <class> friend class CompactWeak;
    template <class T, class... Arguments> friend Ref<T> make(Arguments&&...);

    void retain() const noexcept { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept;
    void finishConstruction();
    detail::WeakLink* retainedWeakLink() const;

    mutable std::atomic<detail::WeakLink*> weakLink_ = nullptr;
    mutable std::atomic<std::uint32_t> references_ = 1;
};

namespace detail {

template <class Derived, class Base>
concept KindOf = std::is_convertible_v<Derived*, Base*>;

/// The object behind a pointer to one of its classes or interfaces.
template <class T> const NSObject* objectOf(T* pointer) noexcept {
    if constexpr (std::is_convertible_v<T*, const NSObject*>)
        return pointer;
    else
        return dynamic_cast<const NSObject*>(pointer);
}

}  // namespace detail

/// An owning reference to an object, or none. `T` may be an interface that the object implements, and need not be
/// complete where a `Ref<T>` is only stored, copied or dropped.
template <class T> class Ref {
public:
    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}
    Ref(const Ref& other) noexcept : Ref(other.pointer_, other.owner_) {}
    Ref(Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, {})), owner_(std::exchange(other.owner_, {})) {}

    template <detail::KindOf<T> U> Ref(U* object) noexcept : Ref(object, detail::objectOf(object)) {}

    template <detail::KindOf<T> U> Ref(const Ref<U>& other) noexcept : Ref(other.pointer_, other.owner_) {}

    constexpr ~Ref() {
        if (owner_)
            owner_->release();
    }

    /// Lets go of the old object last, so that its destructor finds the new one in place.
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(owner_, other.owner_);
        return *this;
    }

    T* get() const noexcept { return pointer_; }
    T* operator->() const noexcept { return pointer_; }
    T& operator*() const noexcept { return *pointer_; }
    explicit operator bool() const noexcept { return pointer_ != nullptr; }

    template <class U> bool operator==(const Ref<U>& other) const noexcept { return owner_ == other.owner_; }
    bool operator==(const T* other) const noexcept { return pointer_ == other; }

private:
    template <class> friend class Ref;
    template <class> friend class Weak;

    Ref(T* pointer, const NSObject* owner) noexcept : pointer_(owner ? pointer : nullptr), owner_(owner) {
        if (owner_)
            owner_->retain();
    }

    T* pointer_ = nullptr;
    const NSObject* owner_ = nullptr;
};

template <class T> Ref(T*) -> Ref<T>;

/// A reference that does not keep its object alive, and is empty from the moment the last owner lets go.
template <class T> class Weak {
public:
    constexpr Weak() noexcept = default;
    constexpr Weak(std::nullptr_t) noexcept {}
    Weak(Weak&& other) noexcept : pointer_(other.pointer_), link_(std::exchange(other.link_, {})) {}
    Weak(const Weak& other) noexcept : pointer_(other.pointer_), link_(other.link_) {
        if (link_)
            link_->retain();
    }

    template <detail::KindOf<T> U> Weak(U* object) : Weak(object, detail::objectOf(object)) {}

    template <detail::KindOf<T> U> Weak(const Ref<U>& object) : Weak(object.pointer_, object.owner_) {}

    constexpr ~Weak() {
        if (link_)
            link_->release();
    }

    Weak& operator=(Weak other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(link_, other.link_);
        return *this;
    }

    /// The object, for a look that cannot free it. To call out, `lock` it.
    T* get() const noexcept { return link_ && link_->object ? pointer_ : nullptr; }
    Ref<T> lock() const noexcept { return Ref<T>(pointer_, link_ ? link_->object : nullptr); }
    explicit operator bool() const noexcept { return get() != nullptr; }

    bool operator==(const T* other) const noexcept { return get() == other; }

private:
    Weak(T* pointer, const NSObject* owner) : pointer_(pointer), link_(owner ? owner->retainedWeakLink() : nullptr) {}

    T* pointer_ = nullptr;
    detail::WeakLink* link_ = nullptr;
};

template <class T> Weak(T*) -> Weak<T>;
template <class T> Weak(const Ref<T>&) -> Weak<T>;

/// A `Ref` in one pointer instead of two, for a class that derives from `NSObject` (not an interface), where one is
/// kept in every object of a kind. The class must be complete wherever one is made, copied or dropped.
template <class T> class CompactRef {
public:
    constexpr CompactRef() noexcept = default;
    constexpr CompactRef(std::nullptr_t) noexcept {}
    template <detail::KindOf<T> U> CompactRef(const Ref<U>& object) noexcept : object_(object.get()) {
        if (object_)
            static_cast<const NSObject*>(object_)->retain();
    }
    CompactRef(const CompactRef& other) noexcept : object_(other.object_) {
        if (object_)
            static_cast<const NSObject*>(object_)->retain();
    }
    CompactRef(CompactRef&& other) noexcept : object_(std::exchange(other.object_, {})) {}

    ~CompactRef() {
        if (object_)
            static_cast<const NSObject*>(object_)->release();
    }

    /// Lets go of the old object last, so that its destructor finds the new one in place.
    CompactRef& operator=(CompactRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    template <class U>
    requires detail::KindOf<T, U>
    operator Ref<U>() const& noexcept { return Ref<U>(object_); }
    /// Leaves this one empty, as a moved `Ref` is.
    template <class U>
    requires detail::KindOf<T, U>
    operator Ref<U>() && noexcept {
        Ref<U> object(object_);
        *this = nullptr;
        return object;
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    bool operator==(const T* other) const noexcept { return object_ == other; }
    bool operator==(const CompactRef& other) const noexcept { return object_ == other.object_; }

private:
    T* object_ = nullptr;
};

template <class T> Ref(const CompactRef<T>&) -> Ref<T>;

/// A `Weak` in one pointer instead of two, for a class that derives from `NSObject` (not an interface), where many are
/// kept. Only `get` and the constructor need the class complete, so the holder may declare it ahead.
template <class T> class CompactWeak {
public:
    constexpr CompactWeak() noexcept = default;
    explicit CompactWeak(T* object)
        : link_(object ? static_cast<const NSObject*>(object)->retainedWeakLink() : nullptr) {}
    CompactWeak(const CompactWeak& other) noexcept : link_(other.link_) {
        if (link_)
            link_->retain();
    }
    CompactWeak(CompactWeak&& other) noexcept : link_(std::exchange(other.link_, {})) {}

    ~CompactWeak() {
        if (link_)
            link_->release();
    }

    CompactWeak& operator=(CompactWeak other) noexcept {
        std::swap(link_, other.link_);
        return *this;
    }

    T* get() const noexcept {
        return link_ && link_->object ? static_cast<T*>(const_cast<NSObject*>(link_->object)) : nullptr;
    }
    Ref<T> lock() const noexcept { return Ref<T>(get()); }

private:
    detail::WeakLink* link_ = nullptr;
};

/// Creates an object: runs the constructor that takes `arguments`, then `didConstruct()`. Where no constructor takes
/// them, the finished default object gets them through its `init(...)`, which is how subclasses inherit initialisers.
template <class T, class... Arguments> Ref<T> make(Arguments&&... arguments) {
    if constexpr (sizeof...(Arguments) == 0 || requires { new T(std::forward<Arguments>(arguments)...); }) {
        Ref<T> object = new T(std::forward<Arguments>(arguments)...);
        static_cast<NSObject&>(*object).finishConstruction();
        return object;
    } else {
        Ref<T> object = make<T>();
        object->init(std::forward<Arguments>(arguments)...);
        return object;
    }
}

/// The object as a `T`, which may be an interface; none when it is not one.
template <class T, class U> T* as(U* object) noexcept {
    return dynamic_cast<T*>(object);
}

template <class T, class U> T* as(const Ref<U>& object) noexcept {
    return dynamic_cast<T*>(object.get());
}

/// Keeps an object for the rest of the process: `static auto& instance = immortal(make<Registry>());`
template <class T> T& immortal(Ref<T> object) {
    union Forever {
        Ref<T> object;
        ~Forever() {}
    } forever{std::move(object)};
    return *forever.object;
}

}  // namespace NuvriUIKit
