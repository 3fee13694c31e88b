/*
 * Shows a line as a single stroked shape whose path follows the bounds. The style object holds the
 * values, and the view reads them back from it whenever it updates a constraint, the dash pattern
 * or the colour. A change is therefore stored first, and then only the parts that depend on it are
 * updated.
 */
#include "NuvriUIKit/indicators/NRUKSeparator.h"

#include "NuvriUIKit/indicators/internal/Computed.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Indicators.h"

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKSeparator;

// The dots are fitted to a hair less than the length of the line.
constexpr CGFloat patternSlack = 0.01;

}  // namespace

NRUKSeparator::Style::Style()
    : isHorizontal_(Tokens::isHorizontal()), style_(Tokens::style()), color_(Tokens::color()),
      lineWidth_(Tokens::lineWidth()) {}

void NRUKSeparator::Style::apply(const Changes& changes) {
    isHorizontal_ = changes.isHorizontal.value_or(isHorizontal_);
    style_ = changes.style.value_or(style_);
    lineWidth_ = changes.lineWidth.value_or(lineWidth_);
    if (changes.color)
        color_ = changes.color;

    // The values are already stored, so a style without a view keeps them.
    const auto separator = component();
    if (!separator)
        return;
    if (changes.isHorizontal)
        separator->updateOrientation();
    if (changes.lineWidth)
        separator->updateLineWidth();
    // The gap between dots is a multiple of the thickness, so a new thickness needs a new pattern
    // too.
    if (changes.style || (changes.lineWidth && style_ == Styles::doted))
        separator->updateLineStyle();
    separator->setNeedsDisplay();
}

// A horizontal line is as thick as the view is high, hence the height anchor. The initialisers
// read `style_`, which must stay declared before the constraints.
NRUKSeparator::NRUKSeparator(CGRect frame)
    : NRUKShapeView(frame), horizontalWidthConstraint_(heightAnchor().constraintEqualToConstant(style_->lineWidth_)),
      verticalWidthConstraint_(widthAnchor().constraintEqualToConstant(style_->lineWidth_)) {
    style_->setComponent(this);
}

void NRUKSeparator::didConstruct() {
    NRUKShapeView::didConstruct();
    // Called from here and not from the constructor, where virtual calls would not reach the
    // overrides of a subclass.
    setupLine();
}

void NRUKSeparator::setupLine() {
    updateOrientation();
    updateLineStyle();
    updateLineWidth();
    shape().setPath(computed(this, &NRUKSeparator::linePath));
    shape().setPathLength(computed(this, [](NRUKSeparator& self) { return self.lineLength() - patternSlack; }));
    shape().setLinePatternModification(NRUKLinePatternModification::resizePatternSpaces);
}

void NRUKSeparator::updateLayer() {
    NRUKShapeView::updateLayer();
    shape().setStrokeColor(style_->color_);
}

NSLayoutConstraint& NRUKSeparator::thicknessConstraint(bool isHorizontal) const {
    return isHorizontal ? *horizontalWidthConstraint_ : *verticalWidthConstraint_;
}

void NRUKSeparator::updateOrientation() {
    // The old constraint goes first, so the view is never held to the line's thickness in both
    // dimensions at once.
    thicknessConstraint(!style_->isHorizontal_).setActive(false);
    thicknessConstraint(style_->isHorizontal_).setActive(true);
    shape().setNeedsUpdateComputables();
}

void NRUKSeparator::updateLineWidth() {
    thicknessConstraint(style_->isHorizontal_).setConstant(style_->lineWidth_);
    shape().setLineWidth(style_->lineWidth_);
    setNeedsLayout();
}

void NRUKSeparator::updateLineStyle() {
    // A dot is a dash of no length with round caps.
    const bool isDotted = style_->style_ == Styles::doted;
    shape().setLineCap(isDotted ? CGLineCap::round : CGLineCap::butt);
    // With a thickness of 4 the dots are 4 across and their centres 8 apart, which leaves gaps of
    // 4 before the spaces are resized to fit.
    shape().setLinePattern(isDotted ? std::optional(std::vector{0.0, 2 * style_->lineWidth_}) : std::nullopt);
}

// Round caps reach half a thickness past the ends of the path, and without the inset the outer
// dots would be cut in half. Butt caps add nothing.
CGFloat NRUKSeparator::endInset() const {
    return style_->style_ == Styles::doted ? style_->lineWidth_ / 2 : 0;
}

CGFloat NRUKSeparator::lineLength() const {
    return (style_->isHorizontal_ ? bounds().width() : bounds().height()) - endInset();
}

CGPath NRUKSeparator::linePath() const {
    const CGRect box = bounds();
    CGPath line;
    if (style_->isHorizontal_) {
        line.moveTo({box.minX() + endInset(), box.midY()});
        line.addLineTo({box.maxX() - endInset(), box.midY()});
    } else {
        line.moveTo({box.midX(), box.minY() + endInset()});
        line.addLineTo({box.midX(), box.maxY() - endInset()});
    }
    return line;
}

}  // namespace NuvriUIKit
