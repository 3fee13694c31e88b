/*
 * Builds a determinate bar from masked layers instead of drawing it. One stack of layers shows the
 * whole bar and a second, above it, the progress, each as a gradient seen through a mask. Setters
 * store a value and push colours, widths and caps into the layers, while paths are bound once to
 * methods that derive them from the bounds and the widths the layers hold. Those widths set an
 * inset that both looks share, so a thicker line or border in one also moves the other.
 */
#include "NuvriUIKit/indicators/NRUKLinearProgressView.h"

#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/foundation/shapes/NRUKCGPath+Extensions.h"
#include "NuvriUIKit/indicators/internal/Computed.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "platform/core/NSCoder.h"
#include "platform/layers/CAGradientLayer.h"
#include "platform/layers/CATransaction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NuvriUIKit {
namespace {

using Bar = NRUKLinearProgressView;

constexpr CGFloat defaultLineWidth = 3;
constexpr CGFloat disabledOpacity = 0.3;

/// How far a drop's tail reaches from its centre, in diameters.
constexpr CGFloat dropTailLength = 1.75;

CGPath horizontalLine(CGFloat fromX, CGFloat toX, CGFloat y) {
    CGPath line;
    line.moveTo({fromX, y});
    line.addLineTo({toX, y});
    return line;
}

/// A bulb around the origin, with a tail that narrows leftwards to the thickness of the line.
CGPath dropShapePath(CGFloat lineWidth, CGFloat dropWidth) {
    constexpr CGFloat neckAngle = 2 * std::numbers::pi / 3;
    // With a line of 3 and a drop width of 3 the radius is 3. The neck, at 120 degrees, is at
    // about (-1.5, 2.6) and the tip at (-10.5, 1), 1.75 diameters of 6 behind the centre. The
    // control points, here (-4.5, ±1.5), keep the tail flat before it swells into the bulb.
    const CGFloat radius = (lineWidth + dropWidth) / 2;
    const CGPoint neck{radius * std::cos(neckAngle), radius * std::sin(neckAngle)};
    const CGPoint tip{-dropTailLength * 2 * radius, std::floor(lineWidth / 2)};
    const CGPoint upperControl{(tip.x - neck.x) / 2, lineWidth / 2};
    const CGPoint lowerControl{upperControl.x, -upperControl.y};

    CGPath drop;
    drop.moveTo(tip);
    drop.addCurveTo(neck, upperControl, upperControl);
    drop.addArc({.radius = radius, .startAngle = neckAngle, .endAngle = -neckAngle, .clockwise = true});
    drop.addCurveTo({tip.x, -tip.y}, lowerControl, lowerControl);
    drop.closeSubpath();
    return drop;
}

bool isMirrored(Bar::Direction direction) {
    switch (direction) {
    case Bar::Direction::natural: return isInterfaceRightToLeft();
    case Bar::Direction::invertedNatural: return !isInterfaceRightToLeft();
    case Bar::Direction::leftToRight: return false;
    case Bar::Direction::rightToLeft: break;
    }
    return true;
}

}  // namespace

NRUKLinearProgressView::Look::Look(Ref<NSColor> color)
    : line{.color = std::move(color), .width = defaultLineWidth}, rootLayer(make<CALayer>()),
      fillLayer(make<CAGradientLayer>()), clipLayer(make<NRUKShapeLayer>()), lineLayer(make<NRUKShapeLayer>()),
      borderLayer(make<NRUKShapeLayer>()) {
    // The container lets the mask hold more than the bar: the progress look puts its drop beside
    // `clipLayer`, where the dashes do not cut it.
    const auto maskContainer = make<CALayer>();
    rootLayer->addSublayer(fillLayer);
    fillLayer->setMask(maskContainer);
    maskContainer->addSublayer(clipLayer);
    clipLayer->setMask(lineLayer);

    // Every layer starts with no size, as the view does, and grows with it.
    for (CALayer* layer : std::initializer_list<CALayer*>{rootLayer.get(), fillLayer.get(), maskContainer.get()})
        setAutosizable(*layer);
    fillLayer->setStartPoint({0, 0.5});
    fillLayer->setEndPoint({1, 0.5});
}

void NRUKLinearProgressView::Look::addTo(CALayer& superlayer) const {
    superlayer.addSublayer(rootLayer);
    superlayer.addSublayer(borderLayer);
}

void NRUKLinearProgressView::Look::applyStyles(CGLineCap barCap, CGFloat phase) const {
    // The line's layer only cuts dashes and the end of the progress. With butt caps it would cut off the bar's ends.
    NRUKLineStyle dashes = line;
    // A mask works by opacity alone, so solid black replaces the line's own colour, which may be
    // translucent or null.
    dashes.color = NSColor::black();
    dashes.cap = line.cap == CGLineCap::round ? CGLineCap::round : CGLineCap::square;
    dashes.phase = phase;
    lineLayer->shape().applyStrokeFromStyle(dashes);
    clipLayer->shape().applyStrokeFromStyle({.color = NSColor::black(), .width = line.width, .cap = barCap});
    borderLayer->shape().apply(border);

    applyShadowFromLineStyle(*rootLayer, line);
    // Without a gradient, the line's colour becomes a gradient of one colour, so the same fill
    // layer serves both cases.
    applyGradient(*fillLayer, gradient.value_or(NRUKGradient{{line.color ? line.color : NSColor::clear()}}));
}

// Outlines the line as cut by the dash pattern that `lineLayer` has fitted, so the border follows
// the dashes and not just the bar as a whole.
CGPath NRUKLinearProgressView::Look::borderPath(const CGPath& centreLine, CGFloat phase, CGLineCap barCap) const {
    return stroke(centreLine, line.width, barCap, lineLayer->shape().adjustedLinePattern(), phase);
}

NRUKLinearProgressView::NRUKLinearProgressView(CGRect frame)
    : NRUKShapeView(frame), backgroundLook_(NRUKTheme::onBackgroundLight()), progressLook_(NRUKTheme::onBackground()),
      progressDropLayer_(make<NRUKShapeLayer>()) {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::progressIndicator);
    setupLayers();
    applyLayerStyles();
    progressDidChange();
    applyDirection();
}

void NRUKLinearProgressView::initWithCoder(NSCoder& coder) {
    NRUKShapeView::initWithCoder(coder);
    // Without a stored value the bar keeps its initial progress. A stored one goes through the
    // virtual setter, so an override sees it too.
    if (const auto progress = coder.decodeDouble("progress"))
        setProgress(*progress);
}

void NRUKLinearProgressView::setupLayers() {
    layer().setMasksToBounds(true);
    for (const Look* look : {&backgroundLook_, &progressLook_}) {
        look->addTo(layer());
        look->clipLayer->shape().setPath(computed(this, &Bar::barPath));
        // Both looks get the length of the background bar, although the progress path is longer by
        // twice the inset. Equal patterns are thus fitted to the same length and can line up.
        look->lineLayer->shape().setPathLength(computed(this, &Bar::barLength));
    }
    backgroundLook_.lineLayer->shape().setPath(computed(this, &Bar::barPath));
    backgroundLook_.borderLayer->shape().setPath(computed(this, &Bar::backgroundBorderPath));
    progressLook_.lineLayer->shape().setPath(computed(this, &Bar::progressMaskPath));
    progressLook_.borderLayer->shape().setPath(computed(this, &Bar::progressBorderPath));

    NRUKShape& drop = progressDropLayer_->shape();
    drop.setFrame(computed(this, &Bar::dropFrame));
    drop.setPath(computed(this, &Bar::dropPath));
    drop.setFillColor(NSColor::black());
    progressLook_.fillLayer->mask()->addSublayer(progressDropLayer_);
}

void NRUKLinearProgressView::setStyle(Styles style) {
    style_ = style;
    applyLayerStyles();
}

void NRUKLinearProgressView::setProgress(CGFloat progress) {
    cancelAnimation("progress");
    progress_ = progress;
    progressDidChange();
}

void NRUKLinearProgressView::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    setAlphaValue(enabled ? 1 : disabledOpacity);
}

void NRUKLinearProgressView::setDropWidth(std::optional<CGFloat> width) {
    dropWidth_ = width;
    progressDropLayer_->shape().setNeedsUpdateComputables();
    progressDidChange();
}

void NRUKLinearProgressView::setProgressLine(NRUKLineStyle line) {
    progressLook_.line = std::move(line);
    applyLayerStyles();
}

void NRUKLinearProgressView::setProgressBorder(NRUKLineStyle border) {
    progressLook_.border = std::move(border);
    applyLayerStyles();
}

void NRUKLinearProgressView::setProgressGradient(std::optional<NRUKGradient> gradient) {
    progressLook_.gradient = std::move(gradient);
    applyLayerStyles();
}

void NRUKLinearProgressView::setBackgroundLine(NRUKLineStyle line) {
    backgroundLook_.line = std::move(line);
    applyLayerStyles();
}

void NRUKLinearProgressView::setBackgroundBorder(NRUKLineStyle border) {
    backgroundLook_.border = std::move(border);
    applyLayerStyles();
}

void NRUKLinearProgressView::setBackgroundGradient(std::optional<NRUKGradient> gradient) {
    backgroundLook_.gradient = std::move(gradient);
    applyLayerStyles();
}

void NRUKLinearProgressView::setDirection(Direction direction) {
    direction_ = direction;
    applyDirection();
}

CGSize NRUKLinearProgressView::intrinsicContentSize() const {
    return {noIntrinsicMetric, std::max(progressLine().width, backgroundLine().width)};
}

void NRUKLinearProgressView::viewDidChangeEffectiveAppearance() {
    applyLayerStyles();
}

void NRUKLinearProgressView::applyLayerStyles() {
    // The phase goes by the widths that the layers have before this pass sets them, so a new width reaches the dashes
    // of the progress line at the next pass.
    const CGFloat progressDashPhase = progressPhase();
    backgroundLook_.applyStyles(barCap(), backgroundLine().phase);
    progressLook_.applyStyles(barCap(), progressDashPhase);
    progressDropLayer_->shape().setNeedsUpdateComputables();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void NRUKLinearProgressView::progressDidChange() {
    progressLook_.lineLayer->setStrokeEnd(progress_);
    progressLook_.borderLayer->setStrokeEnd(progress_);
    progressDropLayer_->setHidden(!showsDrop());
    // The drop's frame is derived from the progress and has to be worked out again, while the line
    // follows through its stroke end.
    if (showsDrop())
        setNeedsDisplay();
    NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
}

void NRUKLinearProgressView::applyDirection() {
    // Layers animate a new transform by default, and going from 1 to -1 would squeeze the bar
    // through zero width.
    const CATransaction::WithoutActions atOnce;
    const auto transform = CATransform3D::scale(isMirrored(direction_) ? -1 : 1, 1, 1);
    backgroundLook_.rootLayer->setTransform(transform);
    progressLook_.rootLayer->setTransform(transform);
}

bool NRUKLinearProgressView::showsDrop() const {
    // An empty optional compares as less than any value, so it means no drop, just as 0 does.
    // `dropPath` relies on the same test before it dereferences the width.
    return dropWidth_ > 0 && progress_ > 0 && progress_ < 1;
}

CGLineCap NRUKLinearProgressView::barCap() const {
    // Square and not butt, because the centre line is pulled in at both ends and the caps have to
    // fill the gap.
    return style_ == Styles::round ? CGLineCap::round : CGLineCap::square;
}

// Caps and borders reach this far beyond the ends of the centre line, by the widths that the layers were last given.
CGFloat NRUKLinearProgressView::lineInset() const {
    const auto reach = [](const Look& look) {
        return look.clipLayer->shape().lineWidth() + look.borderLayer->shape().lineWidth();
    };
    // A line of 4 with a border of 2 gives (4 + 2) / 2 = 3: the cap reaches 2 past the end, and
    // the outer half of the border 1 more. Both looks use the larger reach, so their lines stay
    // aligned.
    return std::max(reach(progressLook_), reach(backgroundLook_)) / 2;
}

CGFloat NRUKLinearProgressView::barLength() const {
    return bounds().width() - 2 * lineInset();
}

CGPath NRUKLinearProgressView::barPath() const {
    return horizontalLine(bounds().minX() + lineInset(), bounds().maxX() - lineInset(), bounds().midY());
}

// As long as the view and shifted left, so that the tip of its cap lies at the share `progress` of the view's width.
CGPath NRUKLinearProgressView::progressMaskPath() const {
    // In a view 200 wide with an inset of 2, the path runs from -2 to 198. At a progress of 0.5
    // the stroke ends at 98 and a cap of 2 takes it to 100. `clipLayer` cuts off what sticks out
    // to the left.
    return horizontalLine(bounds().minX() - lineInset(), bounds().maxX() - lineInset(), bounds().midY());
}

// Makes up for the earlier start of the progress path, so that its dashes lie on those of the background.
CGFloat NRUKLinearProgressView::progressPhase() const {
    // With an inset of 2 and a phase of 0 this gives -4, so the pattern is at 0 after 4 points,
    // just where the background line begins.
    return progressLine().phase - 2 * lineInset();
}

CGPath NRUKLinearProgressView::progressBorderPath() const {
    return progressLook_.borderPath(progressMaskPath(), progressPhase(), barCap());
}

CGPath NRUKLinearProgressView::backgroundBorderPath() const {
    return backgroundLook_.borderPath(barPath(), backgroundLine().phase, barCap());
}

CGRect NRUKLinearProgressView::dropFrame() const {
    if (!showsDrop())
        return {};
    const CGFloat progressEnd = bounds().minX() + progress_ * bounds().width();
    // The path is drawn around this point, so the frame needs no size. At half of a view 200 wide,
    // with a line of 4 and a drop width of 6, the centre is at 100 + 1.75 * 4 = 107. The tail is
    // 1.75 * 10 = 17.5 long and reaches back to 89.5, so it overlaps the line.
    return {{progressEnd + dropTailLength * progressLine().width, bounds().midY()}, {}};
}

CGPath NRUKLinearProgressView::dropPath() const {
    return dropWidth_ > 0 ? dropShapePath(progressLine().width, *dropWidth_) : CGPath{};
}

}  // namespace NuvriUIKit
