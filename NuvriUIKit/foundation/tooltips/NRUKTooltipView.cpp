#include "NuvriUIKit/foundation/tooltips/NRUKTooltipView.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Tooltips.h"
#include "platform/core/NSAppearance.h"
#include "platform/layers/CAShapeLayer.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKTooltipView;
using Edge = NRUKTooltipView::ArrowOrientations;

CGRect inset(const CGRect& rect, const NSEdgeInsets& insets) {
    return {rect.minX() + insets.left, rect.minY() + insets.bottom,
            std::max(rect.width() - insets.left - insets.right, 0.0),
            std::max(rect.height() - insets.top - insets.bottom, 0.0)};
}

CGFloat coordinateOf(Edge edge, const CGRect& rect) {
    switch (edge) {
    case Edge::right: return rect.maxX();
    case Edge::bottom: return rect.minY();
    case Edge::left: return rect.minX();
    default: return rect.maxY();
    }
}

}  // namespace

NRUKTooltipView::Style::Style()
    : backgroundColor_(Tokens::backgroundColor()), arrowHeight_(Tokens::arrowHeight()),
      arrowWidth_(Tokens::arrowWidth()), cornerRadius_(Tokens::cornerRadius()) {}

void NRUKTooltipView::Style::apply(const Changes& changes) {
    if (changes.backgroundColor)
        backgroundColor_ = changes.backgroundColor;
    arrowHeight_ = changes.arrowHeight.value_or(arrowHeight_);
    arrowWidth_ = changes.arrowWidth.value_or(arrowWidth_);
    cornerRadius_ = changes.cornerRadius.value_or(cornerRadius_);
}

NRUKTooltipView::NRUKTooltipView(CGRect frame) : NSView(frame), style_(make<Style>()) {
    style_->setComponent(this);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    addConstraint(widthAnchor().constraintGreaterThanOrEqualToConstant(frame.width()));
}

NSEdgeInsets NRUKTooltipView::arrowInsets() const {
    const auto roomAt = [this](Edge edge) { return arrowOrientation_ == edge ? style_->arrowHeight_ : 0; };
    return {roomAt(Edge::top), roomAt(Edge::left), roomAt(Edge::bottom), roomAt(Edge::right)};
}

void NRUKTooltipView::setNestedView(Ref<NSView> view) {
    nestedView_ = view;
    if (!view)
        return;
    removeSubviews(*this);
    addAutolayoutSubviews(*this, {view});

    // Not leading and trailing: the arrow keeps its edge in right-to-left layout.
    const NSEdgeInsets insets = arrowInsets();
    addConstraints({
        view->leftAnchor().constraintEqualTo(leftAnchor(), insets.left),
        view->rightAnchor().constraintEqualTo(rightAnchor(), -insets.right),
        view->topAnchor().constraintEqualTo(topAnchor(), insets.top),
        view->bottomAnchor().constraintEqualTo(bottomAnchor(), -insets.bottom),
    });
}

void NRUKTooltipView::setFrame(CGRect frame) {
    NSView::setFrame(frame);
    updateMask();
}

bool NRUKTooltipView::isArrowOnSide() const {
    return arrowOrientation_ == Edge::left || arrowOrientation_ == Edge::right;
}

CGFloat NRUKTooltipView::arrowOffset() const {
    const CGFloat length = isArrowOnSide() ? bounds().maxY() : bounds().maxX();
    const auto [kind, value] = arrowPosition_;
    const CGFloat offset = kind == ArrowPosition::Kind::relative ? length * value : length - value;
    return isInterfaceRightToLeft() && mirrorArrowPositionForRTL_ ? length - offset : offset;
}

void NRUKTooltipView::addArrow(CGPath& outline, const CGRect& body) const {
    const CGFloat base = coordinateOf(arrowOrientation_, body);
    const CGFloat tip = coordinateOf(arrowOrientation_, bounds());
    const CGFloat width = style_->arrowWidth_;
    const auto point = [this, centre = arrowOffset()](CGFloat along, CGFloat across) {
        return isArrowOnSide() ? CGPoint{across, centre + along} : CGPoint{centre + along, across};
    };
    outline.moveTo(point(-width / 2, base));
    outline.addCurveTo(point(0, tip), point(-width / 4, base), point(-width / 12, tip));
    outline.addCurveTo(point(width / 2, base), point(width / 12, tip), point(width / 4, base));
}

void NRUKTooltipView::updateMask() {
    // The radius must fit across the body, between the arrow's edge and the one facing it; otherwise the outline stays.
    const CGFloat arrowHeight = arrowOrientation_ == Edge::none ? 0 : style_->arrowHeight_;
    const CGFloat extent = (isArrowOnSide() ? bounds().width() : bounds().height()) - arrowHeight;
    if (style_->cornerRadius_ < 0 || 2 * style_->cornerRadius_ > extent) {
        layer().setBackgroundColor(style_->backgroundColor_->cgColor());
        return;
    }

    // A radius that fits across the body but not along it is held to half of it, as rounded rectangles are.
    const CGRect body = inset(bounds(), arrowInsets());
    const CGFloat radius = std::min(style_->cornerRadius_, std::min(body.width(), body.height()) / 2);
    CGPath outline = CGPath::roundedRect(body, radius);
    if (arrowOrientation_ != Edge::none)
        addArrow(outline, body);

    if (!as<CAShapeLayer>(layer().mask()))
        layer().setMask(make<CAShapeLayer>());
    as<CAShapeLayer>(layer().mask())->setPath(outline);
    layer().setCornerRadius(radius);
    layer().setBackgroundColor(style_->backgroundColor_->cgColor());
}

}  // namespace NuvriUIKit
