/*
 * Draws a scroller from the three colours of its style: a flat slot, a capsule knob and three grip
 * lines across the knob. The colours start out from the style tokens, and drawing reads them
 * afresh each time. The knob is drawn in the rectangle that `rect` has already padded, so the
 * padding is taken off in one place only.
 */
#include "NuvriUIKit/menus/scrolling/NRUKScroller.h"

#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKScroller;

constexpr CGFloat gripInset = 2;

// A knob at y 10 that is 41 high has its middle at 10 + 21 = 31, with lines at 29.5, 31.5 and
// 33.5. For a knob at a whole y, such half points let a line one point thick fill exactly one row
// of pixels at scale 1.
CGPath gripLines(const CGRect& knob) {
    const CGFloat middle = knob.minY() + std::round(knob.height() / 2);
    CGPath lines;
    for (const CGFloat offset : {-1.5, 0.5, 2.5}) {
        lines.moveTo({knob.minX() + gripInset, middle + offset});
        lines.addLineTo({knob.maxX() - gripInset, middle + offset});
    }
    return lines;
}

}  // namespace

NRUKScroller::ScrollerStyle::ScrollerStyle()
    : knobColor_(Tokens::knobColor()), slotColor_(Tokens::slotColor()), gripLinesColor_(Tokens::gripLinesColor()) {}

void NRUKScroller::ScrollerStyle::apply(const Changes& changes) {
    if (changes.knobColor)
        knobColor_ = changes.knobColor;
    if (changes.slotColor)
        slotColor_ = changes.slotColor;
    // Null keeps the present colour, so grip lines are turned off with the clear colour instead.
    if (changes.gripLinesColor)
        gripLinesColor_ = changes.gripLinesColor;
}

NRUKScroller::NRUKScroller(CGRect frame) : NSScroller(frame) {
    style_->setComponent(this);
}

CGFloat NRUKScroller::scrollerWidth() const {
    return Tokens::width;
}

CGRect NRUKScroller::rect(Part part) const {
    CGRect area = NSScroller::rect(part);
    if (part != Part::knob)
        return area;

    // A knob that starts left of the scroller loses what lies outside before the padding is taken off.
    const CGFloat padding = Tokens::innerPadding;
    // With a padding of 2, a knob at x -3 that is 16 wide first shrinks to 13, then ends up at x 2
    // and 9 wide.
    const CGFloat width = area.minX() < 0 ? area.width() + area.minX() : area.width();
    area.origin.x = std::max(area.minX(), 0.0) + padding;
    // A knob narrower than its padding gets width 0, which `drawKnob` takes as empty.
    area.size.width = std::max(width - 2 * padding, 0.0);
    return area;
}

void NRUKScroller::drawKnob() {
    CGContext* context = NSGraphicsContext::currentCGContext();
    const CGRect knob = rect(Part::knob);
    // The corner radius is half the width, so only a knob higher than wide makes an upright
    // capsule; a square one is left out too.
    if (!context || knob.isEmpty() || knob.width() >= knob.height())
        return;
    context->setFillColor(style_->knobColor_->cgColor());
    context->fill(CGPath::roundedRect(knob, knob.width() / 2));

    if (isEqual(style_->gripLinesColor_, NSColor::clear()))
        return;
    context->setStrokeColor(style_->gripLinesColor_->cgColor());
    // This is one device pixel, for example half a point at scale 2.
    context->setLineWidth(1 / backingScaleFactor());
    context->stroke(gripLines(knob));
}

void NRUKScroller::drawKnobSlot(const CGRect& rect, bool) {
    if (CGContext* context = NSGraphicsContext::currentCGContext()) {
        context->setFillColor(style_->slotColor_->cgColor());
        context->fill(rect);
    }
}

}  // namespace NuvriUIKit
