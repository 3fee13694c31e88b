/*
 * Keeps the settings and geometry functions for a weakly held shape layer, and passes stroke,
 * fill, shadow and other appearance values straight through to it. Changing a setting only raises
 * a flag and asks the layer to display; updateComputables then runs the functions and puts the
 * resulting frame, corner radius, path and fitted dashes on the layer. Line width and cap live on
 * the layer alone, yet the fit reads them, so they have to be in place before that run. A
 * background flash takes two steps, joined by the colour saved in between.
 */
#include "NuvriUIKit/foundation/shapes/NRUKShape.h"

#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/animation/NRUKCALayer+Presentation.h"
#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeLayer.h"
#include "platform/core/NSRunLoop.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/CATransaction.h"

#include <string_view>
#include <utility>

namespace NuvriUIKit {
namespace {

constexpr NSTimeInterval flashDuration = 0.5;

// Each read makes a new NSColor, so two reads of an unchanged colour give different objects. No
// colour stays null.
Ref<NSColor> colorFrom(const std::optional<CGColor>& value) {
    return value ? make<NSColor>(*value) : nullptr;
}

}  // namespace

NRUKShape::NRUKShape(NRUKShapeLayer& layer) : layer_(&layer) {
    // A shape layer starts out with an opaque black fill, which would cover the inside of a path
    // meant only as a line.
    layer.setFillColor(std::nullopt);
    setAutosizable(layer);
}

// Once the layer is gone, reads and writes go to one that nobody sees.
Ref<NRUKShapeLayer> NRUKShape::layerOrStandIn() const {
    return layer_ ? layer_.lock() : make<NRUKShapeLayer>();
}

// The frame function can follow this, as it runs at every display. A path function that reads it
// is not run again when the container alone changes size.
CGRect NRUKShape::containerBounds() const {
    const CALayer* container = layer_ ? layer()->superlayer() : nullptr;
    return container ? container->bounds() : CGRect{};
}

// The old value is not compared, so even an equal one brings on a recomputation. That way
// setStroke gets its new width and cap fitted although the pattern may be the same.
template <class Value> void NRUKShape::changeSetting(Value& setting, Value value) {
    setting = std::move(value);
    setNeedsUpdateComputables();
}

void NRUKShape::setFrame(Computable<CGRect> frame) {
    changeSetting(frame_, std::move(frame));
}

void NRUKShape::setCornerRadius(Computable<CGFloat> cornerRadius) {
    changeSetting(cornerRadius_, std::move(cornerRadius));
}

void NRUKShape::setPath(Computable<std::optional<CGPath>> path) {
    changeSetting(path_, std::move(path));
}

void NRUKShape::setPathLength(Computable<CGFloat> pathLength) {
    changeSetting(pathLength_, std::move(pathLength));
}

void NRUKShape::setLinePattern(std::optional<Pattern> pattern) {
    changeSetting(linePattern_, std::move(pattern));
}

void NRUKShape::setLinePatternModification(NRUKLinePatternModification modification) {
    changeSetting(linePatternModification_, modification);
}

// This is a ceiling, not a demand: a count of 5 where three repetitions fit gives three. With 0 or
// less, the pattern stays unfitted.
void NRUKShape::setLinePatternCount(std::optional<int> count) {
    changeSetting(linePatternCount_, count);
}

// With resizeSpaceBetweenPatterns, a pattern of 4, 2 fits three times on a length of 20, with 2
// left over. A loop has three spaces to share that and makes each about 2.67; an open line needs
// only two, and makes each 4.
void NRUKShape::setPathLoops(bool loops) {
    changeSetting(pathLoops_, loops);
}

void NRUKShape::setNeedsUpdateComputables() {
    // Without the flag, updateComputables would stop at its size check, since a new setting leaves
    // the bounds as they were.
    needsUpdateComputable_ = true;
    layerOrStandIn()->setNeedsDisplay();
}

void NRUKShape::updateComputables() {
    const Ref layer = layer_.lock();
    if (!layer)
        return;
    // The functions are the caller's code and may drop the last reference to this shape while it
    // is still at work.
    const Ref keep = this;
    const CATransaction::WithoutActions atOnce;
    if (frame_)
        layer->setFrame(frame_(*this));
    // The frame comes first because it can change the bounds compared here. A mere move leaves
    // them equal and ends the run, while the flag, raised from the start, lets the first run
    // through even at zero size.
    if (layer->bounds() == bounds_ && !needsUpdateComputable_)
        return;

    // Stored ahead of the calls below, whose functions read the size through bounds().
    bounds_ = layer->bounds();
    if (cornerRadius_)
        layer->setCornerRadius(cornerRadius_(*this));
    if (const auto path = path_(*this)) {
        layer->setPath(path);
        layer->setLineDashPattern(adjustedLinePattern());
    }
    needsUpdateComputable_ = false;
}

void NRUKShape::setRasterizationScale(std::optional<CGFloat> scale) {
    rasterizationScale_ = scale;
    layerOrStandIn()->setShouldRasterize(scale.has_value());
    layerOrStandIn()->setRasterizationScale(scale.value_or(1));
}

// The reference keeps the mask's shape alive, which its layer would not be known to do. If that
// shape has lost its layer, this layer ends up without a mask.
void NRUKShape::setMask(Ref<NRUKShape> mask) {
    mask_ = std::move(mask);
    layerOrStandIn()->setMask(mask_ ? mask_->layer() : nullptr);
}

CGFloat NRUKShape::lineWidth() const {
    return layerOrStandIn()->lineWidth();
}

// Dashes already on the layer keep their old fit. With round or square caps, a pattern that ends
// in a dash counts the width as its space: a lone dash of 4 at width 2 repeats every 6.
void NRUKShape::setLineWidth(CGFloat width) {
    layerOrStandIn()->setLineWidth(width);
}

CGLineCap NRUKShape::lineCap() const {
    return layerOrStandIn()->lineCap();
}

void NRUKShape::setLineCap(CGLineCap cap) {
    layerOrStandIn()->setLineCap(cap);
}

CGLineJoin NRUKShape::lineJoin() const {
    return layerOrStandIn()->lineJoin();
}

void NRUKShape::setLineJoin(CGLineJoin join) {
    layerOrStandIn()->setLineJoin(join);
}

CGFloat NRUKShape::miterLimit() const {
    return layerOrStandIn()->miterLimit();
}

void NRUKShape::setMiterLimit(CGFloat limit) {
    layerOrStandIn()->setMiterLimit(limit);
}

CGFloat NRUKShape::linePhase() const {
    return layerOrStandIn()->lineDashPhase();
}

// Fitting stretches the pattern but not the phase, which stays the distance given here.
void NRUKShape::setLinePhase(CGFloat phase) {
    layerOrStandIn()->setLineDashPhase(phase);
}

Ref<NSColor> NRUKShape::strokeColor() const {
    return colorFrom(layerOrStandIn()->strokeColor());
}

void NRUKShape::setStrokeColor(const Ref<NSColor>& color) {
    layerOrStandIn()->setStrokeColor(layerColor(color));
}

CGFloat NRUKShape::strokeStart() const {
    return layerOrStandIn()->strokeStart();
}

void NRUKShape::setStrokeStart(CGFloat start) {
    layerOrStandIn()->setStrokeStart(start);
}

CGFloat NRUKShape::strokeEnd() const {
    return layerOrStandIn()->strokeEnd();
}

void NRUKShape::setStrokeEnd(CGFloat end) {
    layerOrStandIn()->setStrokeEnd(end);
}

Ref<NSColor> NRUKShape::fillColor() const {
    return colorFrom(layerOrStandIn()->fillColor());
}

void NRUKShape::setFillColor(const Ref<NSColor>& color) {
    layerOrStandIn()->setFillColor(layerColor(color));
}

CGPathFillRule NRUKShape::fillRule() const {
    return layerOrStandIn()->fillRule();
}

void NRUKShape::setFillRule(CGPathFillRule rule) {
    layerOrStandIn()->setFillRule(rule);
}

Ref<NSColor> NRUKShape::backgroundColor() const {
    return colorFrom(layerOrStandIn()->backgroundColor());
}

void NRUKShape::setBackgroundColor(const Ref<NSColor>& color) {
    layerOrStandIn()->setBackgroundColor(layerColor(color));
}

CGFloat NRUKShape::borderWidth() const {
    return layerOrStandIn()->borderWidth();
}

void NRUKShape::setBorderWidth(CGFloat width) {
    layerOrStandIn()->setBorderWidth(width);
}

Ref<NSColor> NRUKShape::borderColor() const {
    return colorFrom(layerOrStandIn()->borderColor());
}

void NRUKShape::setBorderColor(const Ref<NSColor>& color) {
    layerOrStandIn()->setBorderColor(layerColor(color));
}

Ref<NSColor> NRUKShape::shadowColor() const {
    return colorFrom(layerOrStandIn()->shadowColor());
}

void NRUKShape::setShadowColor(const Ref<NSColor>& color) {
    layerOrStandIn()->setShadowColor(layerColor(color));
}

CGFloat NRUKShape::shadowRadius() const {
    return layerOrStandIn()->shadowRadius();
}

void NRUKShape::setShadowRadius(CGFloat radius) {
    layerOrStandIn()->setShadowRadius(radius);
}

CGSize NRUKShape::shadowOffset() const {
    return layerOrStandIn()->shadowOffset();
}

void NRUKShape::setShadowOffset(CGSize offset) {
    layerOrStandIn()->setShadowOffset(offset);
}

CGFloat NRUKShape::shadowOpacity() const {
    return layerOrStandIn()->shadowOpacity();
}

// Narrowed to float, so a value such as 0.1 does not read back exactly.
void NRUKShape::setShadowOpacity(CGFloat opacity) {
    layerOrStandIn()->setShadowOpacity(static_cast<float>(opacity));
}

CGFloat NRUKShape::opacity() const {
    return layerOrStandIn()->opacity();
}

void NRUKShape::setOpacity(CGFloat opacity) {
    layerOrStandIn()->setOpacity(static_cast<float>(opacity));
}

CATransform3D NRUKShape::transform() const {
    return layerOrStandIn()->transform();
}

void NRUKShape::setTransform(const CATransform3D& transform) {
    layerOrStandIn()->setTransform(transform);
}

void NRUKShape::setStroke(Stroke stroke) {
    setStrokeColor(stroke.color);
    setLineWidth(stroke.width);
    setLinePattern(std::move(stroke.pattern));
    setLinePhase(stroke.phase);
    setLineCap(stroke.cap);
    setLineJoin(stroke.join);
}

void NRUKShape::setShadow(const Shadow& shadow) {
    setShadowColor(shadow.color);
    setShadowOffset(shadow.offset);
    setShadowRadius(shadow.radius);
    setShadowOpacity(shadow.opacity);
}

void NRUKShape::setBorder(const Ref<NSColor>& color, CGFloat width) {
    setBorderColor(color);
    setBorderWidth(width);
}

void NRUKShape::applyStrokeFromStyle(const NRUKLineStyle& style) {
    setStroke(
        {.color = style.color, .width = style.width, .cap = style.cap, .pattern = style.pattern, .phase = style.phase});
    // These may follow the stroke because the pattern is fitted only at the next display. Whether
    // the path loops is not taken from the style and stays as set.
    setLinePatternModification(style.patternModification);
    setLinePatternCount(style.patternCount);
}

void NRUKShape::apply(const NRUKLineStyle& style) {
    applyStrokeFromStyle(style);
    setShadow({.color = style.shadowColor,
               .offset = style.shadowOffset,
               .radius = style.shadowRadius,
               .opacity = style.shadowOpacity});
}

// When there is no value to be had, these getters fall back on a shape layer's defaults: a stroke
// from 0 to 1, 1 wide, with no phase.
CGFloat NRUKShape::presentedStrokeStart() const {
    return presentedValue<CGFloat>(*layerOrStandIn(), "strokeStart").value_or(0);
}

CGFloat NRUKShape::presentedStrokeEnd() const {
    return presentedValue<CGFloat>(*layerOrStandIn(), "strokeEnd").value_or(1);
}

CGRect NRUKShape::presentedBounds() const {
    return presentedValue<CGRect>(*layerOrStandIn(), "bounds").value_or(CGRect{});
}

std::optional<CGPath> NRUKShape::presentedPath() const {
    return presentedValue<CGPath>(*layerOrStandIn(), "path");
}

CGFloat NRUKShape::presentedWidth() const {
    return presentedValue<CGFloat>(*layerOrStandIn(), "lineWidth").value_or(1);
}

// These are the dashes as fitted to the path, whereas linePattern() gives them as they were set.
std::optional<NRUKShape::Pattern> NRUKShape::presentedPattern() const {
    return presentedValue<Pattern>(*layerOrStandIn(), "lineDashPattern");
}

CGFloat NRUKShape::presentedPhase() const {
    return presentedValue<CGFloat>(*layerOrStandIn(), "lineDashPhase").value_or(0);
}

void NRUKShape::flashBackground(const Ref<NSColor>& color) {
    // A flash on top of another must not take the first one's colour for the background.
    if (!backgroundBeforeFlash_) {
        // No background is saved as clear, since an empty value here means that no flash is
        // waiting to end. During a fade the layer already holds its final colour, so a new flash
        // saves the right one.
        backgroundBeforeFlash_ = layerOrStandIn()->backgroundColor().value_or(CGColor::clear());
        NSRunLoop::main().async(weakly(this, &NRUKShape::endFlash));
    }
    const CATransaction::WithoutActions atOnce;
    setBackgroundColor(color);
}

// The fade is explicit because a layer that was made for the flash has not been shown yet, and would not animate.
void NRUKShape::endFlash() {
    constexpr std::string_view key = "backgroundColor";
    // Emptied even if the layer is gone, so that the next flash saves a background and queues its
    // own end.
    const auto background = std::exchange(backgroundBeforeFlash_, std::nullopt);
    const Ref layer = layer_.lock();
    if (!layer)
        return;
    const auto fade = make<CABasicAnimation>();
    // Read before the background is put back, while the layer still holds the flash colour.
    fade->setFromValue(layer->value(key));
    NRUKAnimate(flashDuration, [&] {
        layer->setBackgroundColor(background);
        // The fade has only a starting value, so it runs to the background set just above. Its key
        // is the property's name, so it takes the place of an implicit animation of the same
        // change.
        layer->addAnimation(*fade, key);
    });
}

}  // namespace NuvriUIKit
