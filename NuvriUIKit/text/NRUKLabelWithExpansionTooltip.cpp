/*
 * Wraps a text field in a stateful view and decides when its tooltip may show. The view and its
 * `Style` point to each other: new font settings are stored in the style, which then has the view
 * pass them on to the field, and each layer update passes them on again.
 */
#include "NuvriUIKit/text/NRUKLabelWithExpansionTooltip.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/core/NSCoder.h"

#include <utility>

namespace NuvriUIKit {

// Without a component the settings are only stored.
void NRUKLabelWithExpansionTooltip::Style::apply(NRUKFontSettings fontSettings) {
    fontSettings_ = std::move(fontSettings);
    if (const auto view = component())
        view->updateStyle();
}

NRUKLabelWithExpansionTooltip::NRUKLabelWithExpansionTooltip(CGRect frame)
    : NRUKStatefulView(frame), label_(make<NSTextField>()), style_(make<Style>()) {
    style_->setComponent(this);
}

// A missing key leaves the default in place, which for the tooltip flag is true.
void NRUKLabelWithExpansionTooltip::initWithCoder(NSCoder& coder) {
    NRUKStatefulView::initWithCoder(coder);
    if (const auto text = coder.decodeString("stringValue"))
        setStringValue(*text);
    if (const auto shows = coder.decodeBool("showTooltipWhenNotTruncated"))
        setShowTooltipWhenNotTruncated(*shows);
}

void NRUKLabelWithExpansionTooltip::didConstruct() {
    NRUKStatefulView::didConstruct();
    setup();
}

void NRUKLabelWithExpansionTooltip::setup() {
    // The view stores this callback to itself, so a strong reference would keep it alive for good.
    setShouldShowTooltip(weakly(this, &NRUKLabelWithExpansionTooltip::wantsTooltip));
    setupAsLabel(*label_);
    label_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    emplaceContentView(*this, label_);
}

std::string NRUKLabelWithExpansionTooltip::stringValue() const {
    return label_->stringValue();
}

void NRUKLabelWithExpansionTooltip::setStringValue(std::string_view text) {
    label_->setStringValue(text);
}

// Brings the default settings to the field even when `Style::apply` is never called.
void NRUKLabelWithExpansionTooltip::updateLayer() {
    NRUKStatefulView::updateLayer();
    updateStyle();
}

void NRUKLabelWithExpansionTooltip::updateStyle() {
    applyStyle(*label_, style_->fontSettings_);
}

// The expansion frame is the zero rectangle when the whole text fits. With the flag set the field
// is not asked.
bool NRUKLabelWithExpansionTooltip::wantsTooltip() const {
    return showTooltipWhenNotTruncated_ || label_->expansionFrame(label_->frame()) != CGRect();
}

}  // namespace NuvriUIKit
