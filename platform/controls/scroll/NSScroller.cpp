/*
 * Draws a knob in a slot and turns a drag of it into a value from 0 to 1. A press notes in `grip_`
 * how far into the knob the pointer is, each drag works out the value from that, and the release
 * clears it. Only dragging sends the action; `setDoubleValue` just redraws, so a scroll view can
 * write its position back without setting off another scroll.
 */
#include "platform/controls/scroll/NSScroller.h"

#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/views/events/NSEvent.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

constexpr CGFloat shortestKnob = 24;
constexpr CGFloat knobInset = 2;

double fraction(double value) {
    // `clamp` would let NaN through, as every ordered comparison with it is false.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

}  // namespace

NSScroller::NSScroller(CGRect frame) : NSControl(frame) {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::scrollBar);
}

void NSScroller::setDoubleValue(double value) {
    if (std::exchange(value_, fraction(value)) != fraction(value))
        setNeedsDisplay();
}

void NSScroller::setKnobProportion(CGFloat proportion) {
    if (std::exchange(knobProportion_, fraction(proportion)) != fraction(proportion))
        setNeedsDisplay();
}

CGFloat NSScroller::knobLength() const {
    // The slot's length has the last word: at a proportion of 0.1, a slot of 100 gets a knob of
    // 24, and a slot of 20 one of 20.
    return std::min(std::max(std::round(length() * knobProportion_), shortestKnob), length());
}

CGRect NSScroller::rect(Part part) const {
    if (part == Part::knobSlot)
        return bounds();
    const CGFloat start = std::round(knobStart());
    return isVertical() ? CGRect{0, start, frame().width(), knobLength()}
                        : CGRect{start, 0, knobLength(), frame().height()};
}

void NSScroller::draw(const CGRect&) {
    drawKnobSlot(rect(Part::knobSlot), grip_.has_value());
    if (knobProportion_ < 1)
        drawKnob();
}

void NSScroller::drawKnob() {
    const CGRect knob = rect(Part::knob).insetBy(knobInset, knobInset);
    if (CGContext* context = NSGraphicsContext::currentCGContext()) {
        context->setFillColor(NSColor::labelColor()->cgColor().withAlpha(grip_ ? 0.55 : 0.3));
        context->fill(CGPath::roundedRect(knob, std::min(knob.width(), knob.height()) / 2));
    }
}

CGFloat NSScroller::positionOf(const NSEvent& event) const {
    const CGPoint point = convertFrom(event.locationInWindow, nullptr);
    return isVertical() ? point.y : point.x;
}

// A click beside the knob brings its middle under the pointer, and the drag goes on from there.
void NSScroller::mouseDown(const NSEvent& event) {
    const CGFloat intoKnob = positionOf(event) - knobStart();
    grip_ = intoKnob >= 0 && intoKnob <= knobLength() ? intoKnob : knobLength() / 2;
    setNeedsDisplay();
    mouseDragged(event);
}

void NSScroller::mouseDragged(const NSEvent& event) {
    const CGFloat travel = length() - knobLength();
    if (!grip_ || travel <= 0 || !isEnabled())
        return;
    // This undoes `knobStart`: with a slot of 100 and a knob of 40 held 10 in, a pointer at 40
    // gives (40 - 10) / 60 = 0.5.
    setDoubleValue((positionOf(event) - *grip_) / travel);
    sendAction();
}

void NSScroller::mouseUp(const NSEvent&) {
    grip_.reset();
    setNeedsDisplay();
}

}  // namespace NuvriUIKit
