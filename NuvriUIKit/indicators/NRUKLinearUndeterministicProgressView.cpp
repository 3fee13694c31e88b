/*
 * Draws a busy bar by hand and keeps the motion of its segment in the view itself. Each draw
 * paints the background, moves both ends of the segment by one step and paints the segment on top.
 * The animation context merely asks for redraws, so any other redraw, such as one after a style
 * change, also advances the segment.
 */
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"

#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Indicators.h"
#include "platform/graphics/NSBezierPath.h"

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKLinearUndeterministicProgressView;

void fillRoundedRect(const CGRect& rect, CGFloat radius, const Ref<NSColor>& color) {
    if (!color)
        return;
    color->setFill();
    NSBezierPath(CGPath::roundedRect(rect, radius)).fill();
}

// Works on a copy of the current line, so the fields that a style change cannot name, such as the
// cap, carry over.
NRUKLineStyle changed(NRUKLineStyle line, const Ref<NSColor>& color, std::optional<CGFloat> width) {
    if (color)
        line.color = color;
    line.width = width.value_or(line.width);
    return line;
}

}  // namespace

void NRUKLinearUndeterministicProgressView::Style::apply(const Changes& changes) {
    // The style holds no values of its own: it reads the absent ones back from the view, and
    // without a view the changes are dropped.
    const auto bar = component();
    if (!bar)
        return;
    bar->setBackgroundCornerRadius(changes.backgroundCornerRadius.value_or(bar->backgroundCornerRadius()));
    bar->setBackgroundLine(changed(bar->backgroundLine(), changes.backgroundColor, changes.backgroundWidth));
    bar->setProgressCornerRadius(changes.progressCornerRadius.value_or(bar->progressCornerRadius()));
    bar->setProgressLine(changed(bar->progressLine(), changes.progressColor, changes.progressWidth));
}

NRUKLinearUndeterministicProgressView::NRUKLinearUndeterministicProgressView(CGRect frame)
    : NSView(frame), progressCornerRadius_(Tokens::progressCornerRadius()),
      backgroundCornerRadius_(Tokens::backgroundCornerRadius()), progressLine_{.color = Tokens::progressColor(),
                                                                               .width = Tokens::progressWidth()},
      backgroundLine_{.color = Tokens::backgroundColor(), .width = Tokens::backgroundWidth()},
      animationContext_(make<NRUKLinearAnimationContext>(NRUKLinearAnimationContext::Frames{})) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    style_->setComponent(this);
}

void NRUKLinearUndeterministicProgressView::setProgressCornerRadius(CGFloat radius) {
    progressCornerRadius_ = radius;
    setNeedsDisplay();
}

void NRUKLinearUndeterministicProgressView::setBackgroundCornerRadius(CGFloat radius) {
    backgroundCornerRadius_ = radius;
    setNeedsDisplay();
}

void NRUKLinearUndeterministicProgressView::setProgressLine(NRUKLineStyle line) {
    progressLine_ = std::move(line);
    setNeedsDisplay();
}

void NRUKLinearUndeterministicProgressView::setBackgroundLine(NRUKLineStyle line) {
    backgroundLine_ = std::move(line);
    setNeedsDisplay();
}

void NRUKLinearUndeterministicProgressView::startAnimating(NRUKPhaseHandler phaseHandler) {
    // The callback holds the view weakly because the view owns the context, and a strong reference
    // back would keep both alive.
    animationContext_->startUnlessAnimating(weakly(this, &NSView::setNeedsDisplay), std::move(phaseHandler));
}

void NRUKLinearUndeterministicProgressView::stopAnimating() {
    animationContext_->stopAnimating();
}

void NRUKLinearUndeterministicProgressView::draw(const CGRect&) {
    fillRoundedRect(bounds(), backgroundCornerRadius_, backgroundLine_.color);
    if (scrollingToRight_)
        stepRight();
    else
        stepLeft();
    const CGFloat thickness = progressLine_.width;
    const CGRect segment{lineXStart_, (bounds().height() - thickness) / 2, lineXEnd_ - lineXStart_, thickness};
    fillRoundedRect(segment, progressCornerRadius_, progressLine_.color);
}

// With the default values in a view 300 wide, the segment goes from 0–100 to 100–300 in 25 steps,
// growing by 4 in each. The 25th step also reaches the edge, so the start moves on to 104. From
// then on the right end is pinned and the start moves 8 a step, until 12 steps later the segment
// is 200–300 and turns.
void NRUKLinearUndeterministicProgressView::stepRight() {
    lineXStart_ += lineGrowRate_;
    lineXEnd_ += lineGrowRate_ * growthCoefficient_;
    if (lineXEnd_ < bounds().width())
        return;
    lineXEnd_ = bounds().width();
    lineXStart_ += lineGrowRate_;
    if (lineXEnd_ - lineXStart_ <= smallestLineWidth_) {
        // Snaps to the exact smallest length, so an overshoot in the last step does not carry over
        // into the next sweep.
        lineXStart_ = lineXEnd_ - smallestLineWidth_;
        scrollingToRight_ = false;
    }
}

// The mirror image of `stepRight`: the left end now leads. In the same example it takes 25 steps
// to reach 0 and 12 more to shrink to 0–100, where the cycle began.
void NRUKLinearUndeterministicProgressView::stepLeft() {
    lineXStart_ -= lineGrowRate_ * growthCoefficient_;
    lineXEnd_ -= lineGrowRate_;
    if (lineXStart_ > 0)
        return;
    lineXStart_ = 0;
    lineXEnd_ -= lineGrowRate_;
    if (lineXEnd_ <= smallestLineWidth_) {
        lineXEnd_ = smallestLineWidth_;
        scrollingToRight_ = true;
    }
}

}  // namespace NuvriUIKit
