/*
 * Centres a partly filled circular progress view on a round fill and styles both from one settings
 * object. New settings reach the view through `updateStyle`, which sizes and colours the ring at
 * once. The outline waits for `updateLayer`, because its width depends on the bounds.
 */
#include "NuvriUIKit/indicators/NRUKSpiningView.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/indicators/internal/StatusGlyph.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKStatusView.h"
#include "platform/core/FatalError.h"

namespace NuvriUIKit {
namespace {

constexpr CGFloat arcShare = 0.75;

}  // namespace

NRUKSpinningView::Style::Style() : settings_(NRUKStyleGuide::NRUKStatusView::spinningSettings()) {}

void NRUKSpinningView::Style::setSettings(NRUKStatusViewSettings settings) {
    settings_ = std::move(settings);
    if (const auto view = component())
        view->updateStyle();
}

NRUKSpinningView::NRUKSpinningView() {
    spinningStyle_->setComponent(this);
    style().apply({.corner = NRUKCornerSettings::round()});
    progressView_->setProgress(arcShare);
    // Only the centre is pinned here. The size depends on the settings, so `updateStyle` adds it.
    emplaceContentViewPinningAnchors(*this, progressView_, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY});
}

void NRUKSpinningView::initWithCoder(NSCoder&) {
    fatalError("init(coder:) has not been implemented");
}

void NRUKSpinningView::updateStyle() {
    const NRUKStatusViewSettings& settings = spinningStyle_->settings();
    const NSLayoutDimension::Scaled ratio{.multiplier = settings.symbolRatio};
    // The multiplier of a constraint is fixed once it is made, so a new ratio needs new
    // constraints. The old ones must be switched off before the list is overwritten, or they would
    // stay in force beside the new. With a ratio of 0.5, a view of 40 gets a ring of 20.
    NSLayoutConstraint::deactivate(progressViewSize_);
    progressViewSize_ = {progressView_->widthAnchor().constraintEqualTo(widthAnchor(), ratio),
                         progressView_->heightAnchor().constraintEqualTo(heightAnchor(), ratio)};
    NSLayoutConstraint::activate(progressViewSize_);

    progressView_->setProgressLine(
        {.color = settings.symbolColor, .width = settings.symbolWidth, .cap = CGLineCap::round});
    progressView_->setBackgroundLine({});
    setFills({NRUKFill::color(settings.backgroundColor)});
    setNeedsDisplay();
}

void NRUKSpinningView::updateLayer() {
    // The outline is as heavy as that of a status glyph of the same size, whose place the ring takes.
    const NRUKStatusViewSettings& settings = spinningStyle_->settings();
    // Set before the base class updates the layer, so that this same pass shows the new outline.
    style().apply({.borderColor = settings.borderColor,
                   .borderWidth = StatusGlyph::lineWidthInPoints(settings.borderWidth, bounds())});
    NRUKFillView::updateLayer();
}

}  // namespace NuvriUIKit
