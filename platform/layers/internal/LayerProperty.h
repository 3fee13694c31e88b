/*
 * Turns a getter and a setter into a table entry that reads and writes a layer's property as a
 * CAValue under a string key. The getter's type alone decides the layer class and the boxing. The
 * two outer lambdas capture nothing, which lets them become plain function pointers.
 */
#pragma once

#include "platform/layers/CALayer.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace NuvriUIKit {
namespace detail {

/// Carries the type of a property to and from the type that a `CAValue` holds it as.
template <class T> struct Boxing {
    using Held = std::conditional_t<std::is_same_v<T, float>, CGFloat, T>;

    static CAValue box(const T& value) { return Held(value); }
    // A value that holds another type is passed over: `set` is not called, and the property keeps
    // what it had.
    static void unbox(const CAValue& value, auto set) {
        if (const Held* held = std::get_if<Held>(&value))
            set(static_cast<T>(*held));
    }
};

template <class T> struct Boxing<std::optional<T>> {
    static CAValue box(const std::optional<T>& value) { return value ? CAValue(*value) : CAValue(); }
    // An absent value clears the property, while one of the wrong type still leaves it alone.
    static void unbox(const CAValue& value, auto set) {
        if (isAbsent(value))
            set(std::nullopt);
        else
            Boxing<T>::unbox(value, set);
    }
};

template <class Getter> struct GetterTraits;

template <class Result, class Owner> struct GetterTraits<Result (Owner::*)() const> : Boxing<std::decay_t<Result>> {
    using Layer = Owner;
};

}  // namespace detail

/// Gives a built-in property of a kind of layer a key.
struct LayerProperty {
    std::string_view key;
    CAValue (*get)(const CALayer&);
    void (*set)(CALayer&, const CAValue&);

    template <auto getter, auto setter> static constexpr LayerProperty of(std::string_view key) {
        using Traits = detail::GetterTraits<decltype(getter)>;
        using Layer = typename Traits::Layer;
        // The casts are unchecked, so an entry may only meet layers of the class in the getter's
        // type, or of one derived from it.
        return {
            key,
            [](const CALayer& layer) { return Traits::box((static_cast<const Layer&>(layer).*getter)()); },
            [](CALayer& layer, const CAValue& value) {
                Traits::unbox(value, [&](const auto& unboxed) { (static_cast<Layer&>(layer).*setter)(unboxed); });
            },
        };
    }

    // Null when no entry has the key; otherwise a pointer into the caller's own table.
    static const LayerProperty* find(std::span<const LayerProperty> properties, std::string_view key) {
        const auto found = std::ranges::find(properties, key, &LayerProperty::key);
        return found == properties.end() ? nullptr : &*found;
    }
};

}  // namespace NuvriUIKit
