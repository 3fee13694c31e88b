/*
 * Turns the optional fields into platform text attributes, filling gaps in the paragraph style
 * from a default-constructed NSParagraphStyle.
 */
#include "NuvriUIKit/text/NRUKTextAttributes.h"

namespace NuvriUIKit {
namespace {

NSParagraphStyle paragraphStyleOf(const NRUKTextAttributes& attributes) {
    constexpr NSParagraphStyle stock;
    return {
        .alignment = attributes.alignment.value_or(stock.alignment),
        .lineBreakMode = attributes.lineBreakMode.value_or(stock.lineBreakMode),
        .allowsDefaultTighteningForTruncation =
            attributes.defaultTightening.value_or(stock.allowsDefaultTighteningForTruncation),
        .tighteningFactorForTruncation =
            static_cast<float>(attributes.tighteningFactor.value_or(stock.tighteningFactorForTruncation)),
        .minimumLineHeight = attributes.lineHeight.value_or(stock.minimumLineHeight),
    };
}

}  // namespace

NSTextAttributes NRUKTextAttributes::makeStringAttributes() const {
    NSTextAttributes attributes{
        .font = font,
        .foregroundColor = textColor,
        .paragraphStyle = paragraphStyleOf(*this),
        .kern = letterSpacing,
        .underlineStyle = underline,
        .underlineColor = underlineColor ? underlineColor : textColor,
    };
    // Set last, so that it replaces a field's value under the same key. A paragraph style is
    // refused, as it would replace the whole one built above. A custom text colour does not reach
    // the underline, whose colour was taken from textColor before.
    if (customAttribute && customAttribute->key != NSParagraphStyleAttributeName)
        attributes.set(*customAttribute);
    return attributes;
}

}  // namespace NuvriUIKit
