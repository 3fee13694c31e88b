#pragma once

#include "NuvriUIKit/style/components/NRUKStatefulViewStates.h"
#include "platform/core/NSObject.h"
#include "platform/graphics/NSColor.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace NuvriUIKit {

class NSImage;
struct NRUKImageNames;
template <class T> class NRUKStatefulSettings;

namespace detail {

/// How a `T` and its absence are held: colours and images as references, anything else as itself.
template <class T> struct StateValue {
    using Value = T;
    using Optional = std::optional<T>;
};

template <class T> struct StateReference {
    using Value = Ref<T>;
    using Optional = Ref<T>;
};

template <> struct StateValue<NSColor> : StateReference<NSColor> {};
template <> struct StateValue<NSImage> : StateReference<NSImage> {};

template <class T> struct StateValue<std::optional<T>> {
    using Value = typename StateValue<T>::Optional;
    using Optional = Value;
};

/// Left undefined: write `NRUKStatefulSettings<NSColor>`, not `NRUKStatefulSettings<Ref<NSColor>>`.
template <class T> struct StateValue<Ref<T>>;

}  // namespace detail

/// The members that `NRUKStatefulSettings<T>` has only for one `T`. Each set stands in the header of its type.
template <class T> struct NRUKStatefulExtras {};

template <> struct NRUKStatefulExtras<NSColor> { static NRUKStatefulSettings<NSColor> clear(); };

template <> struct NRUKStatefulExtras<std::optional<NSImage>> {
    /// A state whose image is not found shows the normal one, which may itself be missing.
    static NRUKStatefulSettings<std::optional<NSImage>> named(const NRUKImageNames& names);
};

template <> struct NRUKStatefulExtras<float> {
    /// The opacities of a plain image button's icon.
    static NRUKStatefulSettings<float> basicImageButton();
};

/// A value for each interaction state. A state without a value of its own shows the normal one, never another state's.
/// It is immutable, and copies share the values of the other three states.
///
///     NRUKStatefulSettings<CGFloat> widths = 1.0;
///     NRUKStatefulSettings<NSColor> colors({.normal = NRUKTheme::accent(), .pressed = NRUKTheme::accentStateB()});
template <class T> class NRUKStatefulSettings : public NRUKStatefulExtras<T> {
public:
    using Value = typename detail::StateValue<T>::Value;
    using Optional = typename detail::StateValue<T>::Optional;

    struct Values {
        Value normal = initial();
        Optional hover{};
        Optional pressed{};
        Optional disabled{};
    };

    struct Changes {
        Optional normal{};
        Optional hover{};
        Optional pressed{};
        Optional disabled{};
    };

    /// The default of `T` in every state; for colours, clear.
    NRUKStatefulSettings() : normal_(initial()) {}
    NRUKStatefulSettings(Value normal) : normal_(std::move(normal)) {}
    NRUKStatefulSettings(Values values) : normal_(std::move(values.normal)) {
        if (values.hover || values.pressed || values.disabled)
            own_ = std::make_shared<const OwnValues>(
                OwnValues{std::move(values.hover), std::move(values.pressed), std::move(values.disabled)});
    }

    const Value& normal() const { return normal_; }
    const Value& hover() const { return (*this)[NRUKStatefulViewStates::hover]; }
    const Value& pressed() const { return (*this)[NRUKStatefulViewStates::pressed]; }
    const Value& disabled() const { return (*this)[NRUKStatefulViewStates::disabled]; }

    const Value& operator[](NRUKStatefulViewStates state) const {
        if (!own_ || state == NRUKStatefulViewStates::normal)
            return normal_;
        return valueOr((*own_)[static_cast<std::size_t>(state) - 1], normal_);
    }

    /// A changed copy in which every state has a value of its own: a state that showed the old normal value keeps it.
    NRUKStatefulSettings with(const Changes& changes) const {
        return Values{valueOr(changes.normal, normal()), valueOr(changes.hover, hover()),
                      valueOr(changes.pressed, pressed()), valueOr(changes.disabled, disabled())};
    }

    /// The `U` that `transform` makes of each state's value.
    template <class U, class Transform> NRUKStatefulSettings<U> map(Transform transform) const {
        if (!own_)
            return NRUKStatefulSettings<U>(transform(normal_));
        return typename NRUKStatefulSettings<U>::Values{transform(normal()), transform(hover()), transform(pressed()),
                                                        transform(disabled())};
    }

private:
    using OwnValues = std::array<Optional, 3>;

    static Value initial() {
        if constexpr (std::is_same_v<T, NSColor>)
            return NSColor::clear();
        else
            return Value{};
    }

    static const Value& valueOr(const Optional& value, const Value& fallback) {
        if constexpr (std::is_same_v<Optional, Value>)
            return value ? value : fallback;
        else
            return value ? *value : fallback;
    }

    Value normal_;
    std::shared_ptr<const OwnValues> own_;
};

/// Per-state values of which even the normal one may be absent.
template <class T> using NRUKStatefulSettingsOptional = NRUKStatefulSettings<std::optional<T>>;

}  // namespace NuvriUIKit
