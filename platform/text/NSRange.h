#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>

namespace NuvriUIKit {

/// A stretch of text, counted in UTF-16 code units.
struct NSRange {
    std::size_t location{};
    std::size_t length{};

    /// The text between two offsets, given in either order.
    static constexpr NSRange between(std::size_t a, std::size_t b) {
        return a < b ? NSRange{a, b - a} : NSRange{b, a - b};
    }

    constexpr std::size_t end() const { return location + length; }
    constexpr bool isEmpty() const { return length == 0; }
    constexpr bool contains(std::size_t index) const { return index >= location && index - location < length; }

    /// Empty when the two share nothing.
    constexpr NSRange intersection(NSRange other) const {
        const std::size_t start = std::max(location, other.location);
        return between(start, std::max(start, std::min(end(), other.end())));
    }

    /// What of the range lies within a text of that length.
    constexpr NSRange clamped(std::size_t textLength) const {
        const std::size_t start = std::min(location, textLength);
        return {start, std::min(length, textLength - start)};
    }

    auto operator<=>(const NSRange&) const = default;
};

}  // namespace NuvriUIKit
