/*
 * Draws a progress ring from two plain colour layers, each cut to shape by a mask that strokes one
 * shared circle, with a border layer between them. Setters store a value and mark the shapes as
 * out of date, and `updateLayer` then rebuilds the path and length that the masks read. Spinning
 * only adds to an angle of its own, which joins the start angle whenever the path is built. Radius
 * and arc start come from the widths and stroke end presented on screen, so the path can keep pace
 * with a running layer animation.
 */
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"

#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"
#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "NuvriUIKit/indicators/internal/Computed.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKCircularProgressView.h"
#include "platform/core/NSCoder.h"
#include "platform/layers/FrameAnimation.h"
#include "platform/layers/NSAnimationContext.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using Fill = NRUKCircularProgressFill;
using Ring = NRUKCircularProgressView;

constexpr CGFloat fullTurn = 2 * std::numbers::pi;

/// The mask gives the line its shape, and the fill its colour.
void showLine(NRUKLineStyle line, CALayer& fill, NRUKShapeLayer& mask) {
    // The colour has to be taken before black replaces it in this copy of the line. A mask counts
    // only by its opacity, so opaque black lets the fill through in full.
    fill.setBackgroundColor(layerColor(line.color));
    line.color = NSColor::black();
    mask.shape().apply(line);
}

/// Empty when there is no such circle.
CGPath circle(CGPoint center, CGFloat radius, CGFloat startAngle, bool clockwise) {
    CGPath path;
    // A view smaller than its lines gives a negative radius, and an infinite or NaN angle has no
    // place on the circle; both leave the path empty.
    if (radius >= 0 && std::isfinite(startAngle)) {
        // Whole turns are dropped, so a long spin does not feed ever larger angles to the arc:
        // 5π/2 becomes π/2. The end then lies one full turn away, at -3π/2 when clockwise.
        const CGFloat start = std::fmod(startAngle, fullTurn);
        path.addArc({center, radius, start, clockwise ? start - fullTurn : start + fullTurn, clockwise});
    }
    return path;
}

}  // namespace

// The layers are made here and wired up in `setupLayers`, because setters use them without a check
// and need them to exist from the start.
NRUKCircularProgressView::NRUKCircularProgressView(CGRect frame)
    : NRUKShapeView(frame), foregroundFill_(make<CALayer>()), foregroundMask_(make<NRUKShapeLayer>()),
      backgroundFill_(make<CALayer>()), backgroundMask_(make<NRUKShapeLayer>()),
      backgroundBorderShape_(make<NRUKShapeLayer>()),
      animationContext_(make<NRUKLinearAnimationContext>(NRUKLinearAnimationContext::Frames{})) {}

void NRUKCircularProgressView::initWithCoder(NSCoder& coder) {
    NRUKShapeView::initWithCoder(coder);
    // Without a stored angle the default, straight up, stays.
    if (const auto angle = coder.decodeDouble("startAngle"))
        setStartAngle(*angle);
}

void NRUKCircularProgressView::didConstruct() {
    NRUKShapeView::didConstruct();
    // `setupLayers` is virtual, and a call from the constructor would not reach a derived class's
    // override.
    setupLayers();
}

std::optional<Fill> NRUKCircularProgressView::fillingStyleFor(int rawValue) {
    // The check relies on the styles being numbered without gaps from 0 to 2, with `double_` last:
    // 2 is accepted, while 3 and -1 give none. A style added after it must move this bound.
    if (rawValue < 0 || rawValue > static_cast<int>(Fill::double_))
        return {};
    return static_cast<Fill>(rawValue);
}

void NRUKCircularProgressView::setupLayers() {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::progressIndicator);

    backgroundFill_->setMask(backgroundMask_);
    foregroundFill_->setMask(foregroundMask_);
    // Added from back to front: the track, its border, then the progress arc.
    addAutosizableLayer(*this, backgroundFill_);
    addAutosizableLayer(*this, backgroundBorderShape_);
    addAutosizableLayer(*this, foregroundFill_);

    for (NRUKShapeLayer* mask : {foregroundMask_.get(), backgroundMask_.get()}) {
        mask->shape().setPathLoops(true);
        // Both masks share one path, so the arc runs along the track's centre line. The track
        // strokes the whole circle, and it does not matter to it where that circle starts.
        mask->shape().setPath(computed(this, &Ring::path_));
        mask->shape().setPathLength(computed(this, &Ring::length_));
    }
    backgroundBorderShape_->shape().setPath(computed(this, &Ring::trackOutline));
    backgroundBorderShape_->shape().setPathLength(computed(this, &Ring::length_));

    styleLayers();
    showProgress();
}

void NRUKCircularProgressView::apply(NRUKComponentType::NRUKCircularProgressView style,
                                     const std::vector<ConstraintDimension>& withConstraints) {
    namespace Tokens = NRUKComponentTypeSettings::NRUKCircularProgressView;
    setBackgroundLine(Tokens::backgroundLine(style));
    setProgressLine(Tokens::progressLine(style));
    setProgress(Tokens::progress());
    setAnimateRotationClockwise(Tokens::animateRotationClockwise());
    setAnimationRotationSpeed(Tokens::animationRotationSpeed());

    // A side that is not listed yields no size and so gets no constraint: with only `width`
    // listed, the height stays free.
    const auto sizeIfListed = [&withConstraints, size = Tokens::size(style)](ConstraintDimension side) {
        return std::ranges::count(withConstraints, side) > 0 ? std::optional(size) : std::nullopt;
    };
    addExactConstraints(*this, {.width = sizeIfListed(ConstraintDimension::width),
                                .height = sizeIfListed(ConstraintDimension::height)});
}

void NRUKCircularProgressView::setProgress(CGFloat progress) {
    cancelAnimation("progress");
    progress_ = progress;
    showProgress();
    // Here the arc's start depends on the progress as well, so the path must be rebuilt. For the
    // other styles a new stroke end is enough.
    if (fillingStyle_ == Fill::double_) {
        setNeedsShapesUpdate();
        followLayerAnimations();
    }
    NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
}

void NRUKCircularProgressView::setFillingStyle(Fill style) {
    fillingStyle_ = style;
    setNeedsDisplay();
}

void NRUKCircularProgressView::setStartAngle(CGFloat angle) {
    cancelAnimation("startAngle");
    startAngle_ = angle;
    setNeedsShapesUpdate();
}

void NRUKCircularProgressView::setProgressLine(NRUKLineStyle line) {
    progressLine_ = std::move(line);
    applyLineStyles();
}

void NRUKCircularProgressView::setBackgroundLine(NRUKLineStyle line) {
    backgroundLine_ = std::move(line);
    applyLineStyles();
}

void NRUKCircularProgressView::setBackgroundBorder(NRUKLineStyle line) {
    backgroundBorder_ = std::move(line);
    applyLineStyles();
}

void NRUKCircularProgressView::setBackgroundColor(Ref<NSColor> color) {
    backgroundColor_ = std::move(color);
    styleLayers();
}

void NRUKCircularProgressView::setAnimateRotationClockwise(bool clockwise) {
    animateRotationClockwise_ = clockwise;
    setNeedsDisplay();
}

void NRUKCircularProgressView::setAnimationRotationSpeed(CGFloat speed) {
    animationRotationSpeed_ = speed;
    setNeedsDisplay();
}

void NRUKCircularProgressView::startAnimating(NRUKPhaseHandler phaseHandler) {
    // The view owns the context, so a strong reference back from the callback would keep both
    // alive.
    animationContext_->startUnlessAnimating(weakly(this, &Ring::rotate), std::move(phaseHandler));
}

void NRUKCircularProgressView::stopAnimating() {
    animationContext_->stopAnimating();
}

void NRUKCircularProgressView::restartAnimating() {
    animationStartAngle_ = 0;
    setNeedsDisplay();
}

void NRUKCircularProgressView::rotate() {
    const CGFloat step = animationRotationSpeed() * NRUKLinearAnimator::FrameLength;
    // Angles grow anticlockwise, so turning clockwise subtracts. At the default speed of 2π the
    // steps of one second add up to a full turn.
    animationStartAngle_ += animateRotationClockwise() ? -step : step;
    setNeedsShapesUpdate();
}

void NRUKCircularProgressView::updateLayer() {
    updatePath();
    // The circumference of the circle just built: a radius of 10 gives about 62.8.
    length_ = computeRadius() * fullTurn;
    styleLayers();
    NRUKShapeView::updateLayer();
}

void NRUKCircularProgressView::applyLineStyles() {
    // The layers must have the new widths first, because `computeRadius` reads them from there and
    // not from the stored lines.
    styleLayers();
    setNeedsShapesUpdate();
    followLayerAnimations();
}

void NRUKCircularProgressView::styleLayers() {
    showLine(progressLine(), *foregroundFill_, *foregroundMask_);
    showLine(backgroundLine(), *backgroundFill_, *backgroundMask_);
    backgroundMask_->shape().setFillColor(backgroundColor());
    backgroundBorderShape_->shape().apply(backgroundBorder());
}

void NRUKCircularProgressView::showProgress() {
    // The stroke end takes any finite value as it is, even one above 1; NaN and infinity become 0.
    foregroundMask_->setStrokeEnd(std::isfinite(progress_) ? progress_ : 0);
}

void NRUKCircularProgressView::setNeedsShapesUpdate() {
    for (NRUKShapeLayer* layer : {foregroundMask_.get(), backgroundMask_.get(), backgroundBorderShape_.get()})
        layer->shape().setNeedsUpdateComputables();
    setNeedsDisplay();
}

// The path derives from the line widths and the stroke end on screen, so it must be rebuilt while those are in flight.
void NRUKCircularProgressView::followLayerAnimations() {
    // Without an implicit animation the layers take their new values at once, and the single
    // update already requested is enough. The follower is held weakly bound to the view, and a
    // newer one replaces it.
    if (NSAnimationContext::current().allowsImplicitAnimation() && FrameAnimation::wouldAnimate())
        layerAnimationFollower_ =
            make<FrameAnimation>(weakly(this, [](Ring& self, CGFloat) { self.setNeedsShapesUpdate(); }));
}

CGFloat NRUKCircularProgressView::computeRadius() const {
    // A border line is centred on each edge of the track, so half its width sticks out on either
    // side, one whole width in all. With a track of 8, a border of 2, a progress line of 6 and
    // bounds of 100 by 80, the thickness is 10 and the radius 35. Bounds narrower than the
    // thickness give a negative result, which callers must expect.
    const CGFloat track = backgroundMask_->shape().presentedWidth() + backgroundBorderShape_->shape().presentedWidth();
    const CGFloat thickness = std::max(track, foregroundMask_->shape().presentedWidth());
    return std::floor((std::min(bounds().width(), bounds().height()) - thickness) / 2);
}

CGFloat NRUKCircularProgressView::arcStartAngle() const {
    const CGFloat shown = std::clamp(foregroundMask_->shape().presentedStrokeEnd(), 0.0, 1.0);
    // The arc is drawn clockwise, so moving its start back by half its length centres it on the
    // start angle. At a progress of 0.25 the arc spans π/2 and starts π/4 earlier. The clamp keeps
    // a stroke end beyond 1 from moving it further than half a turn.
    const CGFloat offset = fillingStyle() == Fill::double_ ? shown * fullTurn / 2 : 0;
    return offset + startAngle() + animationStartAngle_;
}

void NRUKCircularProgressView::updatePath() {
    path_ = circle(bounds().center(), computeRadius(), arcStartAngle(), fillingStyle() != Fill::reverse);
}

CGPath NRUKCircularProgressView::trackOutline() const {
    const CGFloat radius = computeRadius();
    if (radius < 0)
        return {};
    const CGFloat halfWidth = backgroundMask_->shape().presentedWidth() / 2;
    // The two edges run in opposite directions, so their windings cancel inside the inner one. A
    // radius of 35 and a track of 8 give circles of 31 and 39. Where the track is wider than the
    // circle, the inner radius is negative and only the outer edge remains. The spin angle is left
    // out, so the border stays still while the arc turns.
    CGPath outline = circle(bounds().center(), radius - halfWidth, startAngle(), false);
    outline.addPath(circle(bounds().center(), radius + halfWidth, startAngle(), true));
    outline.closeSubpath();
    return outline;
}

}  // namespace NuvriUIKit
