/*
 * Shows a symbol inside a border and opens a tooltip on press. The constructor builds the text
 * field and its constraints, and `setup` then connects the tooltip and applies the symbol's style.
 * `Style` holds the values; `updateSymbol` and `updateLayer` read them for the current state, so a
 * changed look is stored first and then drawn.
 */
#include "NuvriUIKit/buttons/NRUKTooltipButton.h"

#include "NuvriUIKit/buttons/internal/TooltipOnPress.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/core/NSCoder.h"

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKTooltipButton;

}  // namespace

NRUKTooltipButton::NRUKTooltipButton(CGRect frame)
    : NRUKStatefulView(frame), titleTextField_(make<NSTextField>()), style_(make<Style>()) {
    style_->setComponent(this);
    setAccessibilityRole(NSAccessibilityRole::button);

    setupAsLabel(*titleTextField_);
    titleTextField_->setStringValue("?");
    // Only the horizontal centre is pinned here. The vertical one has a constraint of its own,
    // which is kept so that `updateSymbol` can shift it.
    emplaceContentViewPinningAnchors(*this, titleTextField_, {NSLayoutAttribute::centerX});
    symbolTopOffsetConstraint_ = titleTextField_->centerYAnchor().constraintEqualTo(centerYAnchor());
    addConstraint(symbolTopOffsetConstraint_);
}

void NRUKTooltipButton::initWithCoder(NSCoder& coder) {
    NRUKStatefulView::initWithCoder(coder);
    // An archive without a symbol leaves the present one in place, which is the question mark
    // unless it was changed.
    if (const auto symbol = coder.decodeString("tooltipSymbol"))
        setTooltipSymbol(*symbol);
}

// The virtual `setup` runs from here and not from the constructor, so that a subclass's version is
// reached.
void NRUKTooltipButton::didConstruct() {
    NRUKStatefulView::didConstruct();
    setup();
}

void NRUKTooltipButton::setup() {
    openTooltipOnPress(*this);
    updateSymbol();
}

std::string NRUKTooltipButton::tooltipSymbol() const {
    return titleTextField_->stringValue();
}

void NRUKTooltipButton::setTooltipSymbol(std::string_view symbol) {
    titleTextField_->setStringValue(symbol);
}

void NRUKTooltipButton::updateSymbol() {
    applyStyle(*titleTextField_, style_->textFont_[state()]);
    // An offset of 2 puts the symbol's centre 2 points below the button's, and 0 centres it.
    symbolTopOffsetConstraint_->setConstant(style_->tooltipSymbolTopOffset_);
}

// The radius depends on the frame, and the border on the state, so they are worked out again at
// each update. The symbol is refreshed along with them, because its font depends on the state too.
void NRUKTooltipButton::updateLayer() {
    NRUKStatefulView::updateLayer();
    layer().setCornerRadius(style_->cornerSettings_.radiusForFrame(frame()));
    layer().setBorderColor(layerColor(style_->borderSettings_.colors[state()]));
    layer().setBorderWidth(style_->borderSettings_.widths[state()]);
    updateSymbol();
}

NRUKTooltipButton::Style::Style()
    : cornerSettings_(Tokens::cornerSettings()), borderSettings_(Tokens::borderSettings()),
      textFont_(Tokens::symbolFont()), tooltipSymbolTopOffset_(Tokens::tooltipSymbolTopOffset()) {}

// The font and the offset take effect at once through `updateSymbol`, while the corners and the
// border wait for the redraw requested here. Without a button, the values are just stored.
void NRUKTooltipButton::Style::apply(const Look& look) {
    cornerSettings_ = look.cornerSettings.value_or(cornerSettings_);
    borderSettings_ = look.borderSettings.value_or(borderSettings_);
    textFont_ = look.textFont.value_or(textFont_);
    tooltipSymbolTopOffset_ = look.tooltipSymbolTopOffset.value_or(tooltipSymbolTopOffset_);
    if (const Ref button = component()) {
        button->updateSymbol();
        button->setNeedsDisplay();
    }
}

}  // namespace NuvriUIKit
