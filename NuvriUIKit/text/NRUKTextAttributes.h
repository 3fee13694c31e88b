#pragma once

#include "platform/text/NSTextAttributes.h"

#include <optional>

namespace NuvriUIKit {

/// How the whole text of a label looks. What is absent keeps the platform's default.
struct NRUKTextAttributes {
    Ref<NSFont> font{};
    std::optional<NSUnderlineStyle> underline{};

    /// Room added to each character, in points.
    std::optional<CGFloat> letterSpacing{};
    Ref<NSColor> textColor{};

    /// When absent, the text colour.
    Ref<NSColor> underlineColor{};

    /// One more attribute, which wins over the fields above but not over the paragraph's values below.
    std::optional<NSTextAttribute> customAttribute{};

    /// The least height of a line.
    std::optional<CGFloat> lineHeight{};
    std::optional<NSTextAlignment> alignment{};
    std::optional<NSLineBreakMode> lineBreakMode{};
    std::optional<bool> defaultTightening{};
    std::optional<CGFloat> tighteningFactor{};

    /// The result always has a paragraph style.
    NSTextAttributes makeStringAttributes() const;

    /// Fonts and colours compare by identity.
    bool operator==(const NRUKTextAttributes&) const = default;
};

/// The paragraph's share of `NRUKTextAttributes`.
struct NRUKParagraphAttributes {
    std::optional<CGFloat> lineHeight{};
    std::optional<NSTextAlignment> alignment{};
    std::optional<NSLineBreakMode> lineBreakMode{};
    std::optional<bool> defaultTightening{};
    std::optional<CGFloat> tighteningFactor{};
};

}  // namespace NuvriUIKit
