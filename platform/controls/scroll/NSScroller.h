#pragma once

#include "platform/controls/NSControl.h"

namespace NuvriUIKit {

/// The bar over a scroll view's edge that shows the scroll position and can be dragged. It lies along its longer side,
/// and sends its action when the user has changed `doubleValue`.
class NSScroller : public NSControl {
public:
    enum class Part { knob, knobSlot };

    explicit NSScroller(CGRect frame = {});

    /// How thick the scroll view makes it.
    virtual CGFloat scrollerWidth() const { return 10; }

    /// From 0 at the top or left to 1 at the other end.
    double doubleValue() const { return value_; }
    void setDoubleValue(double value);

    /// The share of the document that shows; at 1 there is no knob.
    CGFloat knobProportion() const { return knobProportion_; }
    void setKnobProportion(CGFloat proportion);

    virtual CGRect rect(Part part) const;
    virtual void drawKnob();
    virtual void drawKnobSlot(const CGRect& /*rect*/, bool /*highlight*/) {}

    bool isFlipped() const override { return true; }
    void draw(const CGRect& dirtyRect) override;
    bool acceptsFirstMouse(const NSEvent&) const override { return true; }
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

    NSAccessibilityValue accessibilityValue() const override { return value_; }
    NSAccessibilityValue accessibilityMinValue() const override { return 0.0; }
    NSAccessibilityValue accessibilityMaxValue() const override { return 1.0; }

private:
    bool isVertical() const { return frame().height() >= frame().width(); }
    CGFloat length() const { return isVertical() ? frame().height() : frame().width(); }
    CGFloat knobLength() const;
    CGFloat knobStart() const { return value_ * (length() - knobLength()); }
    CGFloat positionOf(const NSEvent& event) const;

    double value_ = 0;
    CGFloat knobProportion_ = 1;
    /// How far into the knob the pointer holds it.
    std::optional<CGFloat> grip_;
};

}  // namespace NuvriUIKit
