#pragma once

#include "platform/graphics/Geometry.h"

#include <cstdint>

namespace NuvriUIKit {

/// `natural` is right for a right-to-left paragraph and throughout a right-to-left application, else left.
enum class NSTextAlignment : std::uint8_t { left, center, right, justified, natural };

/// What becomes of a paragraph that is wider than its room. Only the first two give it more than one line.
enum class NSLineBreakMode : std::uint8_t {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle,
};

/// `natural` is the direction of the paragraph's first letter.
enum class NSWritingDirection : std::int8_t { natural = -1, leftToRight, rightToLeft };

/// How the lines of a paragraph are broken and placed. A paragraph follows the style of its first character.
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    NSWritingDirection baseWritingDirection = NSWritingDirection::natural;

    /// Lets a line that is up to a twentieth too wide close up its letters rather than be truncated.
    bool allowsDefaultTighteningForTruncation = true;

    /// The same for a line that is too wide by up to this fraction of its room.
    float tighteningFactorForTruncation = 0;

    /// Room between one line and the next.
    CGFloat lineSpacing = 0;

    /// Limits, where they are not 0, that add or take room above the baseline.
    CGFloat minimumLineHeight = 0;
    CGFloat maximumLineHeight = 0;

    constexpr bool wraps() const {
        return lineBreakMode == NSLineBreakMode::byWordWrapping || lineBreakMode == NSLineBreakMode::byCharWrapping;
    }

    bool operator==(const NSParagraphStyle&) const = default;
};

}  // namespace NuvriUIKit
