#include "NuvriUIKit/foundation/shapes/NRUKShadowLayer.h"

#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "platform/graphics/CGContext.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/CATransaction.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace NuvriUIKit {
namespace {

// The members hold where the shadow is going; these animatable properties hold what is drawn on the way.
constexpr std::string_view colorKey = "_color";
constexpr std::string_view radiusKey = "_radius";
constexpr std::string_view offsetKey = "_offset";
constexpr std::string_view opacityKey = "_opacity";

bool isShadowKey(std::string_view key) {
    return key == colorKey || key == radiusKey || key == offsetKey || key == opacityKey;
}

template <class Value> Value valueOf(const CALayer& layer, std::string_view key) {
    const CAValue value = layer.value(key);
    return std::holds_alternative<Value>(value) ? std::get<Value>(value) : Value{};
}

}  // namespace

NRUKShadowLayer::NRUKShadowLayer() {
    setNeedsDisplayOnBoundsChange(true);
    setValue(radius_, radiusKey);
    setValue(offset_, offsetKey);
    setValue(opacity_, opacityKey);
}

void NRUKShadowLayer::setClipShadowType(NRUKShadowType type) {
    type_ = type;
    updateFrame();
}

void NRUKShadowLayer::setClipShadowPath(std::optional<CGPath> path) {
    path_ = std::move(path);
    setNeedsDisplay();
    updateFrame();
}

void NRUKShadowLayer::setClipShadowColor(Ref<NSColor> color) {
    color_ = std::move(color);
    setValue(color_ ? CAValue(color_) : CAValue(), colorKey);
    updateFrame();
}

void NRUKShadowLayer::setClipShadowRadius(CGFloat radius) {
    radius_ = radius;
    setValue(radius, radiusKey);
    updateFrame();
}

void NRUKShadowLayer::setClipShadowOffset(CGSize offset) {
    offset_ = offset;
    setValue(offset, offsetKey);
    updateFrame();
}

void NRUKShadowLayer::setClipShadowOpacity(CGFloat opacity) {
    opacity_ = opacity;
    setValue(opacity, opacityKey);
    updateFrame();
}

CGRect NRUKShadowLayer::roundedFrame() const {
    const auto& [origin, size] = shadowFrame_;
    return {std::floor(origin.x), std::floor(origin.y), std::ceil(size.width), std::ceil(size.height)};
}

void NRUKShadowLayer::updateFrame() {
    if (!path_)
        return;
    const CGFloat margin = 2 * std::max(radius_, 0.0);
    const CGFloat sign = type_ == NRUKShadowType::outer ? 1 : -1;
    shadowFrame_ = path_->boundingBox().insetBy(-margin, -margin).offsetBy(sign * offset_.width, sign * offset_.height);
    setFrame(roundedFrame());
    setNeedsDisplay();
    displayIfNeeded();
}

void NRUKShadowLayer::draw(CGContext& context) {
    const Ref<CALayer> moving = presentation();
    const CALayer& presented = moving ? *moving : *this;
    const CGRect area = presented.frame();
    const auto color = valueOf<Ref<NSColor>>(presented, colorKey);
    const auto alpha = valueOf<CGFloat>(presented, opacityKey);
    if (!path_ || path_->isEmpty() || area.isEmpty() || !color || !(alpha > 0))
        return;

    // The bounds are shown stretched over the presented frame, while path and shadow belong to the superlayer's space.
    const CGContext::SavedState saved(context);
    context.concatenate(CGAffineTransform::mapping(area, bounds()));
    context.resetBaseSpace();

    CGPath caster = *path_;
    const bool isInner = type_ == NRUKShadowType::inner;
    if (isInner) {
        context.clip(*path_);
        caster.addRect(area);
    }

    {
        // What casts the shadow is lifted out of the layer, and only the shadow is brought back.
        const auto offset = valueOf<CGSize>(*this, offsetKey);
        // With the offset in the lift, a shadow cast further up than the layer is tall cannot bring its caster into
        // sight.
        const CGFloat lift = std::round(2 * area.height() + std::abs(offset.height));
        const CGContext::SavedState lifted(context);
        context.translateBy(0, lift);
        context.setAlpha(alpha);
        context.setShadow({.offset = {offset.width, offset.height - lift},
                           .blur = valueOf<CGFloat>(*this, radiusKey),
                           .color = color->cgColor()});
        context.fill(caster, isInner ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
    }

    if (!isInner) {
        context.setBlendMode(CGBlendMode::clear);
        context.fill(*path_);
    }
}

// The shadow stays with its path while the frame moves, so each step of that needs a new drawing too.
bool NRUKShadowLayer::needsDisplayForKey(std::string_view key) const {
    return isShadowKey(key) || key == "position" || key == "bounds" || CALayer::needsDisplayForKey(key);
}

Ref<CABasicAnimation> NRUKShadowLayer::action(std::string_view key) {
    if (!isShadowKey(key))
        return CALayer::action(key);
    auto animation = make<CABasicAnimation>();
    animation->setDuration(CATransaction::animationDuration());
    animation->setTimingFunction(CATransaction::animationTimingFunction().value_or(CAMediaTimingFunctions::easeInOut));
    animation->setFromValue(value(key));
    return animation;
}

Ref<CALayer> NRUKShadowLayer::makeCopy() const {
    return make<NRUKShadowLayer>(*this);
}

}  // namespace NuvriUIKit
