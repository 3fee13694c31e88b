#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "platform/controls/text/NSTextField.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

NSTextAttributes attributesOf(const NRUKFontSettings& font, bool isMonospace) {
    NSTextAttributes attributes = font.fontAttributes();
    if (isMonospace)
        attributes.fontTraits = NSFontTrait::monoSpace;
    return attributes;
}

}  // namespace

NRUKTextTooltipCreator::NRUKTextTooltipCreator(NSAttributedString attributedText, TooltipWidth width)
    : attributedString_(std::move(attributedText)), tooltipWidth_(width) {}

NRUKTextTooltipCreator::NRUKTextTooltipCreator(std::string_view text, TooltipWidth width, const NRUKFontSettings& font,
                                               bool useMonospaceForTooltip)
    : NRUKTextTooltipCreator(NSAttributedString(text, attributesOf(font, useMonospaceForTooltip)), width) {}

Ref<NSView> NRUKTextTooltipCreator::createContent(NRUKTooltipView&, NSView& attachedView) {
    const auto field = make<NSTextField>();
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    field->setBezeled(false);
    field->setBordered(false);
    field->setEditable(false);
    field->setSelectable(false);
    field->setDrawsBackground(false);
    field->setAccessibilityRole(NSAccessibilityRole::staticText);

    const CGFloat maxWidth = std::max(tooltipWidth_.min, tooltipWidth_.max.value_or(attachedView.frame().width()));
    field->addConstraints({
        field->widthAnchor().constraintGreaterThanOrEqualToConstant(tooltipWidth_.min),
        field->widthAnchor().constraintLessThanOrEqualToConstant(maxWidth),
    });
    field->setPreferredMaxLayoutWidth(maxWidth);

    field->setAttributedStringValue(attributedString_);
    field->setAlignment(NSTextAlignment::natural);
    return field;
}

}  // namespace NuvriUIKit
