/*
 * Builds and paints a switch whose knob rests at either end of a track, or in the middle with a
 * spinner while the switch is busy. The constructor lays out knob, track and texts; updateLayout
 * then shows the views of the present state and swaps the constraint that places the knob, within
 * an animation if asked. updateStyle pushes fonts and symbol settings into the subviews, whereas
 * updateLayer reads colours, borders, corners and shadows from the style while it paints. The
 * toggle state and the style object tie these paths together.
 */
#include "NuvriUIKit/buttons/toggles/NRUKAnimatedToggleButton.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/indicators/NRUKSpiningView.h"
#include "NuvriUIKit/indicators/NRUKStatusView.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/graphics/CGContext.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/layers/NSAnimationContext.h"

namespace NuvriUIKit {
namespace {

using enum NRUKAnimatedToggleState;

constexpr NSTimeInterval slideDuration = 0.35;
constexpr CGFloat disabledOpacity = 0.3;
constexpr CGFloat shadowBlur = 6;
constexpr CGSize shadowReach{9, 9};

// In fractions of the switch's height.
constexpr CGFloat discSize = 0.8;
constexpr CGFloat discShadowRadius = 0.05;

/// Starts `text` at a fraction of the way from the switch's leading edge to an attribute of `mark`.
Ref<NSLayoutConstraint> startAt(NSView& text, CGFloat fraction, NSView& mark, NSLayoutAttribute attribute) {
    return make<NSLayoutConstraint>(NSLayoutConstraint::Terms{.item = &text,
                                                              .attribute = NSLayoutAttribute::leading,
                                                              .toItem = &mark,
                                                              .toAttribute = attribute,
                                                              .multiplier = fraction});
}

void makeSquare(NSView& view) {
    view.addConstraint(view.widthAnchor().constraintEqualTo(view.heightAnchor()));
}

}  // namespace

NRUKAnimatedToggleButton::NRUKAnimatedToggleButton(CGRect frame)
    : NRUKStatefulView(frame), style_(make<Style>()), onTextView_(make<NSTextField>()),
      offTextView_(make<NSTextField>()), onView_(make<NRUKStatusView>(NRUKStatusViewState::success)),
      offView_(make<NRUKStatusView>(NRUKStatusViewState::failure)), stateWrapperView_(make<NSView>()),
      switchView_(make<NSView>()), backgroundLayer_(make<CALayer>()), iconBackgroundLayer_(make<CAShapeLayer>()) {
    style_->setComponent(this);
    setAccessibilityRole(NSAccessibilityRole::checkBox);
    // Together with the next line this holds the switch to its natural width: it is neither
    // stretched nor squeezed.
    setContentHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
    setContentCompressionResistancePriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
    setupKnob();
    setupTrack();
    updateStyle();
    onTextView_->setAlignment(NSTextAlignment::center);
    offTextView_->setAlignment(NSTextAlignment::center);
    updateStateViews();
    // The three position constraints are created inactive, so without this first call the knob's
    // horizontal place would be undefined.
    updateIconConstraints();
}

// The knob is nested: switchView_ is a square as high as the switch and does the sliding, and
// stateWrapperView_, centred in it, carries the disc, the symbols and the spinner.
void NRUKAnimatedToggleButton::setupKnob() {
    using enum NSLayoutAttribute;
    emplaceContentView(*stateWrapperView_, onView_);
    emplaceContentView(*stateWrapperView_, offView_);
    emplaceContentViewPinningAnchors(*switchView_, stateWrapperView_, {centerX, centerY});
    emplaceContentViewPinningAnchors(*this, switchView_, {height, centerY});
    makeSquare(*switchView_);
    makeSquare(*stateWrapperView_);
    // Ties the disc to the switch's height: 40 gives a disc of 32. It must come after both views
    // are in place, since a constraint needs its items under a common ancestor.
    addConstraint(stateWrapperView_->heightAnchor().constraintEqualTo(heightAnchor(), {.multiplier = discSize}));
    iconOnConstraint_ = switchView_->trailingAnchor().constraintEqualTo(trailingAnchor());
    iconOffConstraint_ = switchView_->leadingAnchor().constraintEqualTo(leadingAnchor());
    iconSpinningConstraint_ = switchView_->centerXAnchor().constraintEqualTo(centerXAnchor());

    // Without an offset the shadow spreads evenly round the disc.
    iconBackgroundLayer_->setShadowOffset({});
    iconBackgroundLayer_->setShadowOpacity(0.5);
    iconBackgroundLayer_->setRasterizationScale(2);
    // The disc and its shadow are cached as a bitmap, which spares blurring the shadow for each
    // frame of a slide. The scale of 2 keeps that bitmap sharp on a Retina display.
    iconBackgroundLayer_->setShouldRasterize(true);
    // Index 0 puts the disc beneath the symbols, which were added before it.
    stateWrapperView_->layer().insertSublayer(iconBackgroundLayer_, 0);
}

void NRUKAnimatedToggleButton::setupTrack() {
    using enum NSLayoutAttribute;
    backgroundLayer_->setFrame(bounds());
    setAutosizable(*backgroundLayer_);
    // Index 0 again, as the knob is already in place and the track has to lie beneath it.
    layer().insertSublayer(backgroundLayer_, 0);

    // The spacers mark where the knob rests, so that the texts stand still while it slides.
    const auto leadingSpacer = make<NSView>(), trailingSpacer = make<NSView>();
    emplaceContentViewPinningAnchors(*this, leadingSpacer, {leading, height, centerY});
    emplaceContentViewPinningAnchors(*this, offTextView_, {trailing, centerY});
    // Pinned vertically only; its two horizontal ends are set by the constraints at the end of
    // this method.
    emplaceContentViewPinningAnchors(*this, onTextView_, {centerY});
    emplaceContentViewPinningAnchors(*this, trailingSpacer, {trailing, height, centerY});
    makeSquare(*leadingSpacer);
    makeSquare(*trailingSpacer);
    setupAsLabel(*onTextView_);
    setupAsLabel(*offTextView_);
    // In a switch 100 wide and 40 high, the leading spacer ends at 40, so the off text starts at
    // 0.8 * 40 = 32 and runs to the trailing edge. The on text starts at 0.2 * 50 = 10 and ends at
    // 60, where the trailing spacer begins.
    addConstraints({startAt(*offTextView_, 0.8, *leadingSpacer, trailing), startAt(*onTextView_, 0.2, *this, centerX),
                    onTextView_->trailingAnchor().constraintEqualTo(trailingSpacer->leadingAnchor())});
}

std::string NRUKAnimatedToggleButton::onText() const {
    return onTextView_->stringValue();
}

void NRUKAnimatedToggleButton::setOnText(std::string_view text) {
    onTextView_->setStringValue(text);
}

std::string NRUKAnimatedToggleButton::offText() const {
    return offTextView_->stringValue();
}

void NRUKAnimatedToggleButton::setOffText(std::string_view text) {
    offTextView_->setStringValue(text);
}

void NRUKAnimatedToggleButton::animateKnobContent() {
    // The direction is only stored here: clockwise for busyOff, the other way for the other busy
    // state. It takes effect the next time that updateSpinner runs.
    if (isBusy())
        spinsClockwise_ = toggleState_ == busyOff;
    else if (initializedState_)
        (toggleState_ == on ? onView_ : offView_)->startAnimating();
}

void NRUKAnimatedToggleButton::updateLayout(Transition transition) {
    const Ref keep = this;
    const auto moveKnob = [this] {
        updateStateViews();
        updateIconConstraints();
        // New constraints move nothing until layout runs. Forcing it here, inside the animation
        // group, is what turns the change of place into a slide.
        layoutSubtreeIfNeeded();
    };

    // Layout that is pending already must not become a part of the slide.
    layoutSubtreeIfNeeded();
    if (!transition.animated)
        return moveKnob();
    NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
        context.setDuration(slideDuration);
        // Lets the frame changes made by layout animate without going through an animator proxy.
        context.setAllowsImplicitAnimation(true);
        moveKnob();
    });
}

void NRUKAnimatedToggleButton::updateStateViews() {
    // A busy state is neither on nor off, so both symbols and both texts are hidden and the
    // spinner takes their place.
    onView_->setHidden(toggleState_ != on);
    onTextView_->setHidden(toggleState_ != on);
    offView_->setHidden(toggleState_ != off);
    offTextView_->setHidden(toggleState_ != off);
    updateSpinner();
}

void NRUKAnimatedToggleButton::updateSpinner() {
    if (!isBusy()) {
        // The field is cleared before the view is removed, so code that runs during the removal
        // finds no spinner. The next busy state makes a new one.
        if (const Ref ring = std::exchange(spinningView_, nullptr))
            ring->removeFromSuperview();
        return;
    }
    if (!spinningView_) {
        spinningView_ = make<NRUKSpinningView>();
        emplaceContentView(*stateWrapperView_, spinningView_);
    }
    // Runs for a spinner that already exists as well, so a changed style or side reaches it while
    // it is turning.
    spinningView_->spinningStyle().setSettings(isSelected() ? style_->onBusySettings_ : style_->offBusySettings_);
    // Until animateKnobContent has chosen a direction, the spinner is shown but not started from
    // here.
    if (spinsClockwise_) {
        spinningView_->progressView().setAnimateRotationClockwise(*spinsClockwise_);
        spinningView_->progressView().startAnimating();
    }
}

void NRUKAnimatedToggleButton::updateIconConstraints() {
    // Any state but on counts as off here, which does no harm to a busy state because the next
    // line overrides it.
    const auto& resting = toggleState_ == on ? iconOnConstraint_ : iconOffConstraint_;
    const auto& place = isBusy() ? iconSpinningConstraint_ : resting;
    if (place->isActive())
        return;
    // The old constraint goes before the new one comes: with the leading and trailing ones active
    // together, a square knob could not satisfy both in a switch wider than it is high.
    NSLayoutConstraint::deactivate({iconOnConstraint_, iconOffConstraint_, iconSpinningConstraint_});
    place->setActive(true);
}

// Covers the values that subviews keep for themselves. The spinner is included because its
// settings come from the style too.
void NRUKAnimatedToggleButton::updateStyle() {
    onView_->style().apply(style_->onSettings_);
    onView_->setNeedsDisplay();
    offView_->style().apply(style_->offSettings_);
    offView_->setNeedsDisplay();
    applyStyle(*onTextView_, style_->onFontSettings_);
    applyStyle(*offTextView_, style_->offFontSettings_);
    updateSpinner();
}

// The state under which the style keeps the values of the present side.
NRUKAnimatedToggleButton::States NRUKAnimatedToggleButton::side() const {
    return isSelected() ? States::pressed : States::normal;
}

void NRUKAnimatedToggleButton::updateLayer() {
    NRUKStatefulView::updateLayer();
    updateTrack();
    updateDisc();

    // The disc is left out of the fading and stays opaque; in a disabled switch it loses its
    // shadow instead.
    const CGFloat opacity = isEnabled() ? 1 : disabledOpacity;
    backgroundLayer_->setOpacity(static_cast<float>(opacity));
    onTextView_->setAlphaValue(opacity);
    offTextView_->setAlphaValue(opacity);
    // Goes through the subviews rather than the named symbols, so that a spinner, if there is one,
    // fades with them.
    for (const auto& symbol : stateWrapperView_->subviews())
        symbol->setAlphaValue(opacity);
}

void NRUKAnimatedToggleButton::updateTrack() {
    const CGFloat radius = style_->cornerSettings_.radiusForFrame(frame());
    backgroundLayer_->setFrame(bounds());
    backgroundLayer_->setCornerRadius(radius);
    backgroundLayer_->setBackgroundColor(layerColor(style_->colorSettings_[side()]));
    backgroundLayer_->setBorderColor(layerColor(style_->borderSettings_.colors[side()]));
    backgroundLayer_->setBorderWidth(style_->borderSettings_.widths[side()]);
    // The view's own layer needs the radius too, because drawLayer takes the outline of the shadow
    // from the layer it is given.
    layer().setCornerRadius(radius);
    // The shadow is drawn outside the bounds and would be cut off without this extra room. No room
    // is asked for when there is no shadow.
    layer().setContentsOverflow(castsShadow() ? shadowReach : CGSize{});
}

void NRUKAnimatedToggleButton::updateDisc() {
    // The ellipse is built from the wrapper's present bounds, so it has to be made again whenever
    // the size changes.
    iconBackgroundLayer_->setPath(CGPath::ellipse(stateWrapperView_->bounds()));
    iconBackgroundLayer_->setFillColor(layerColor(style_->iconBackgroundColor_[side()]));
    iconBackgroundLayer_->setShadowColor(layerColor(style_->iconShadowColor_));
    // A switch 40 high gets a radius of 2. With a radius of 0 and no offset, the shadow lies
    // exactly beneath the disc and disappears.
    iconBackgroundLayer_->setShadowRadius(isEnabled() ? discShadowRadius * frame().height() : 0);
}

bool NRUKAnimatedToggleButton::castsShadow() const {
    // No colour and a clear colour both mean no shadow, which saves drawing something that could
    // not be seen.
    return style_->shadowColor_ && !isEqual(style_->shadowColor_, NSColor::clear());
}

bool NRUKAnimatedToggleButton::layerDraws(const CALayer&) const {
    return castsShadow();
}

void NRUKAnimatedToggleButton::drawLayer(CALayer& layer, CGContext& context) {
    // Guards the dereference of shadowColor_ below, which may be null.
    if (!castsShadow())
        return;
    const CGColor color = style_->shadowColor_->cgColor();
    // Restores the context at the end of the method, so the alpha, shadow and blend mode set here
    // do not leak into later drawing.
    const CGContext::SavedState saved(context);
    // Set before the transparency layer opens, so it applies to the finished layer as a whole.
    context.setAlpha(color.alpha);
    // Within its own layer, the blend mode below works on the shadow alone and not on what the
    // context already holds.
    context.beginTransparencyLayer();
    context.setShadow({.blur = shadowBlur, .color = color});

    // The fill cuts its own shape out of its shadow, which would otherwise show through a translucent track.
    context.setBlendMode(CGBlendMode::sourceOut);
    context.setFillColor(color);
    context.fill(CGPath::roundedRect(bounds(), layer.cornerRadius()));
    context.endTransparencyLayer();
}

}  // namespace NuvriUIKit
