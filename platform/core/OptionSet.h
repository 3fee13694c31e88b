/*
 * Wraps an enumeration's bits in a typed set; a single option converts to a set implicitly, so the
 * queries and changes accept either, while a raw number must be converted explicitly.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

namespace NuvriUIKit {

/// A set of the cases of an enumeration whose values are bits: `Edges edges = {Edge::top, Edge::left};`
template <class Option> class OptionSet {
public:
    using RawValue = std::underlying_type_t<Option>;

    constexpr OptionSet() = default;
    constexpr OptionSet(Option option) : bits_(static_cast<RawValue>(option)) {}
    constexpr OptionSet(std::initializer_list<Option> options) {
        for (const Option option : options)
            insert(option);
    }
    constexpr explicit OptionSet(RawValue rawValue) : bits_(rawValue) {}

    constexpr RawValue rawValue() const { return bits_; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    // Needs every bit of `all`: 0b0110 contains 0b0010 but not 0b1010. An empty `all` is contained
    // in any set, yet intersects none.
    constexpr bool contains(OptionSet all) const { return (bits_ & all.bits_) == all.bits_; }
    constexpr bool intersects(OptionSet any) const { return (bits_ & any.bits_) != 0; }

    constexpr void insert(OptionSet options) { bits_ |= options.bits_; }
    constexpr void remove(OptionSet options) { bits_ &= ~options.bits_; }

    // Integers narrower than `int` are promoted by `|`, so the cast brings the result back to
    // `RawValue`.
    friend constexpr OptionSet operator|(OptionSet a, OptionSet b) { return OptionSet(RawValue(a.bits_ | b.bits_)); }
    friend constexpr OptionSet operator&(OptionSet a, OptionSet b) { return OptionSet(RawValue(a.bits_ & b.bits_)); }
    friend constexpr bool operator==(OptionSet, OptionSet) = default;

private:
    RawValue bits_ = 0;
};

}  // namespace NuvriUIKit
