#include "NuvriUIKit/buttons/NRUKSimpleButton.h"

#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"
#include "NuvriUIKit/foundation/controls/NRUKButtonStylable.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"

namespace NuvriUIKit {
namespace {

constexpr NSTimeInterval restyleDuration = 0.05;
constexpr CGFloat busyAlpha = 0.4;

/// Unlike the plain bar, it can be stopped and started again within one frame: each start gets a new animation.
class BusyBar final : public NRUKLinearUndeterministicProgressView {
public:
    BusyBar() {
        setBackgroundLine({});
        setProgressLine({.color = NRUKTheme::onBackground()->withAlphaComponent(busyAlpha)});
        setLineGrowRate(1);
    }

    void startAnimating(NRUKPhaseHandler phaseHandler) override {
        animation_ = make<NRUKLinearAnimationContext>(NRUKLinearAnimationContext::Frames{});
        animation_->startUnlessAnimating(weakly(this, &NSView::setNeedsDisplay), std::move(phaseHandler));
    }

    void stopAnimating() override { animation_ = nullptr; }

private:
    Ref<NRUKLinearAnimationContext> animation_;
};

}  // namespace

NRUKSimpleButton::NRUKSimpleButton(CGRect frame)
    : NRUKStatefulView(frame), backgroundView_(make<NRUKFillView>()), simpleStyle_(make<SimpleStyle>()) {
    simpleStyle_->setComponent(this);
    setAccessibilityRole(NSAccessibilityRole::button);

    // Autoresizing keeps the background out of the solver, which would need 2 KiB for each button.
    backgroundView_->setTranslatesAutoresizingMaskIntoConstraints(true);
    backgroundView_->setAutoresizingMask({Autoresizing::widthSizable, Autoresizing::heightSizable});
    backgroundView_->setFrame(bounds());
    addSubview(backgroundView_);
}

void NRUKSimpleButton::didConstruct() {
    NRUKStatefulView::didConstruct();
    setup();
}

void NRUKSimpleButton::setup() {
    updateStyle();
}

void NRUKSimpleButton::setBusy(bool busy) {
    if (std::exchange(busy_, busy) == busy)
        return;
    auto& bar = lazyBusyView();
    if (!busy) {
        bar.stopAnimating();
        bar.removeFromSuperview();
        return;
    }
    addSubview(&bar, Ordering::above, backgroundView_.get());
    embedView(*this, bar);
    bar.startAnimating();

    // The segment has no thickness until `updateLayer` gives it the button's height.
    setNeedsDisplay();
}

void NRUKSimpleButton::setBusyColor(Ref<NSColor> color) {
    busyColor_ = std::move(color);
    if (busyColor_ || busyView_)
        lazyBusyView().setProgressLine({.color = busyColor_, .width = bounds().height()});
}

NRUKLinearUndeterministicProgressView& NRUKSimpleButton::lazyBusyView() {
    if (!busyView_)
        busyView_ = make<BusyBar>();
    return *busyView_;
}

void NRUKSimpleButton::fitBusyView(CGFloat cornerRadius) {
    const CGFloat height = bounds().height();
    busyView_->style().apply(
        {.backgroundCornerRadius = cornerRadius, .progressCornerRadius = cornerRadius, .progressWidth = height});
    busyView_->setSmallestLineWidth(height);
}

void NRUKSimpleButton::updateButtonStyle(Control::Style style, Control::Size size, NRUKThemeColorBase onBackground) {
    for (const auto& view : contentViews())
        if (auto* stylable = as<NRUKButtonStylable>(view))
            stylable->updateButtonStyle(style, size, onBackground);
    updateContentState();
}

void NRUKSimpleButton::updateContentState() {
    for (const auto& view : contentViews())
        if (auto* responder = as<NRUKCursorResponder>(view))
            responder->stateChanged(state());
}

void NRUKSimpleButton::updateStyle() {
    NRUKAnimate(restyleDuration, [this] {
        const SimpleStyle& look = *simpleStyle_;
        backgroundView_->setFills({look.background()[state()]});
        backgroundView_->style().apply({.corner = look.corner(),
                                        .cornerMask = look.cornerMask(),
                                        .borderColor = look.border().colors[state()],
                                        .borderWidth = look.border().widths[state()],
                                        .shadow = look.shadow()[state()]});
    });
    setNeedsDisplay();
}

void NRUKSimpleButton::stateChanged(States) {
    updateStyle();
}

void NRUKSimpleButton::updateLayer() {
    NRUKStatefulView::updateLayer();
    const CGFloat cornerRadius = simpleStyle_->corner().radiusForFrame(bounds());
    if (busyView_)
        fitBusyView(cornerRadius);
    layer().setCornerRadius(cornerRadius);
}

void NRUKSimpleButton::SimpleStyle::apply(const Look& look) {
    if (look.background)
        background_ = *look.background;
    corner_ = look.corner.value_or(corner_);
    cornerMask_ = look.cornerMask.value_or(cornerMask_);
    border_ = look.border.value_or(border_);
    shadow_ = look.shadow.value_or(shadow_);
    if (const Ref button = component())
        button->updateStyle();
}

void NRUKSimpleButton::SimpleStyle::apply(Control::Style style) {
    applyTokens(style);
    if (const Ref button = component())
        button->updateButtonStyle(style_, size(), onBackground_);
}

void NRUKSimpleButton::SimpleStyle::apply(NRUKThemeColorBase onBackground) {
    onBackground_ = onBackground;
    apply(style_);
}

void NRUKSimpleButton::SimpleStyle::applyTokens(Control::Style style) {
    namespace Tokens = NRUKComponentTypeSettings::NRUKStackButton;
    style_ = style;
    apply({.background = Tokens::background(style, onBackground_),
           .corner = Tokens::corner(style),
           .border = Tokens::border(style, size(), onBackground_),
           .shadow = Tokens::shadow(style, onBackground_)});
}

}  // namespace NuvriUIKit
