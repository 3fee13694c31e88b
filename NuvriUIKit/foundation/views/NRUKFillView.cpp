#include "NuvriUIKit/foundation/views/NRUKFillView.h"

#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "platform/graphics/NSShadow.h"
#include "platform/layers/CATransaction.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace NuvriUIKit {
namespace {

bool isColor(const NRUKFill& fill) {
    return !fill.asLinearGradient() && !fill.asRadialGradient();
}

bool canShow(const Ref<CALayer>& layer, const NRUKFill& fill) {
    return isColor(fill) == !as<CAGradientLayer>(layer);
}

Ref<CALayer> makeLayer(const NRUKFill& fill) {
    if (isColor(fill))
        return make<CALayer>();
    return make<CAGradientLayer>();
}

void show(const NRUKFill& fill, CALayer& layer) {
    if (const auto* linear = fill.asLinearGradient())
        applyLinearGradient(static_cast<CAGradientLayer&>(layer), *linear);
    else if (const auto* radial = fill.asRadialGradient())
        applyRadialGradient(static_cast<CAGradientLayer&>(layer), *radial);
    else
        layer.setBackgroundColor(fill.asColor()->cgColor());
}

std::optional<NSShadow> viewShadow(const NRUKShadowSettings& settings) {
    const Ref<NSColor>& color = settings.color;
    if (!(settings.opacity > 0 && settings.radius > 0) || !color || isEqual(color, NSColor::clear()))
        return std::nullopt;
    return NSShadow{
        .shadowOffset = settings.offset,
        .shadowBlurRadius = settings.radius,
        .shadowColor = color->withAlphaComponent(color->alphaComponent() * settings.opacity),
    };
}

}  // namespace

NRUKFillView::NRUKFillView(CGRect frame) : NSView(frame), fillsLayer_(make<CALayer>()) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    layer().setMasksToBounds(true);
    addAutosizableLayer(*this, fillsLayer_);
}

void NRUKFillView::init(const Colored& look) {
    style().apply({.background = look.background,
                   .corner = look.corner,
                   .borderColor = look.borderColor,
                   .borderWidth = look.borderWidth,
                   .shadow = look.shadow});
}

void NRUKFillView::init(Filled look) {
    setFills(std::move(look.fills));
    init(Colored{nullptr, look.corner, look.borderColor, look.borderWidth, look.shadow});
}

NRUKFillView::Style& NRUKFillView::style() {
    if (!style_) {
        style_ = make<Style>();
        style_->setComponent(this);
    }
    return *style_;
}

void NRUKFillView::setFills(std::vector<NRUKFill> fills) {
    fills_ = std::move(fills);

    // A button gets new fills at every hover, nearly always of the kinds that it had.
    if (!std::ranges::equal(fillsLayer_->sublayers(), fills_, canShow))
        rebuildLayers();
    const CATransaction::WithoutActions atOnce;
    updateFillLayers();
}

void NRUKFillView::apply(NRUKComponentType::Control::Style controlStyle, NRUKThemeColorBase onBackground,
                         NRUKStatefulViewStates state) {
    namespace Tokens = NRUKComponentTypeSettings::NRUKStackButton;
    const auto border = Tokens::border(controlStyle, NRUKComponentType::Control::Size::medium, onBackground);
    setFills({Tokens::background(controlStyle, onBackground)[state]});
    style().apply({.corner = Tokens::corner(controlStyle),
                   .borderColor = border.colors[state],
                   .borderWidth = border.widths[state],
                   .shadow = Tokens::shadow(controlStyle, onBackground)[state]});
}

void NRUKFillView::apply(NRUKComponentType::Container::Style containerStyle,
                         NRUKComponentType::Container::CornerStyle cornerStyle) {
    apply(containerStyle, NRUKComponentTypeSettings::Container::corner(cornerStyle));
}

void NRUKFillView::apply(NRUKComponentType::Container::Style containerStyle, NRUKCornerSettings corner) {
    namespace Tokens = NRUKComponentTypeSettings::Container;
    const auto border = Tokens::border(containerStyle);
    style().apply({.background = Tokens::background(containerStyle),
                   .corner = corner,
                   .borderColor = border.color,
                   .borderWidth = border.width});
}

void NRUKFillView::updateLayer() {
    const CATransaction::WithoutActions atOnce;
    fillsLayer_->setFrame(layer().bounds());
    updateFillLayers();

    const Style& look = style();
    layer().setCornerRadius(cornerRadius());
    layer().setMaskedCorners(look.cornerMask());
    layer().setBackgroundColor(look.background()->cgColor());
    // A border of no width shows no colour, and leaving the layer's own spares it the properties that few layers set.
    if (look.borderWidth() > 0)
        layer().setBorderColor(look.borderColor()->cgColor());
    layer().setBorderWidth(look.borderWidth());
}

CGFloat NRUKFillView::cornerRadius() {
    return style().corner().radiusForFrame(bounds());
}

void NRUKFillView::rebuildLayers() {
    fillsLayer_->setSublayers({});
    for (const NRUKFill& fill : fills_) {
        const Ref fillLayer = makeLayer(fill);

        // So that the fill keeps step with a frame that animates.
        setAutosizable(*fillLayer);
        fillsLayer_->addSublayer(fillLayer);
    }
}

void NRUKFillView::updateFillLayers() {
    for (std::size_t index = 0; index < fills_.size(); ++index) {
        CALayer& fillLayer = *fillsLayer_->sublayers()[index];
        fillLayer.setFrame(bounds());
        fillLayer.setCornerRadius(cornerRadius());
        fillLayer.setMaskedCorners(style().cornerMask());
        show(fills_[index], fillLayer);
    }
}

void NRUKFillView::updateShadow() {
    setShadow(viewShadow(style().shadow()));
}

void NRUKFillView::Style::apply(const Changes& changes) {
    if (changes.background)
        background_ = changes.background;
    if (changes.borderColor)
        borderColor_ = changes.borderColor;
    if (changes.shadow)
        shadow_ = *changes.shadow;
    corner_ = changes.corner.value_or(corner_);
    cornerMask_ = changes.cornerMask.value_or(cornerMask_);
    borderWidth_ = changes.borderWidth.value_or(borderWidth_);

    const Ref view = component();
    if (!view)
        return;
    view->setNeedsDisplay();
    if (changes.shadow)
        view->updateShadow();
}

}  // namespace NuvriUIKit
