#pragma once

#include "platform/graphics/CGPath.h"

namespace NuvriUIKit {

/// A path of lines and cubic curves that draws itself into the current graphics context. A value.
class NSBezierPath {
public:
    NSBezierPath() = default;

    /// Takes the elements of `path`, with its quadratic curves raised to cubic ones.
    explicit NSBezierPath(const CGPath& path);

    const CGPath& cgPath() const { return path_; }
    bool isEmpty() const { return path_.isEmpty(); }
    CGPoint currentPoint() const { return path_.currentPoint(); }

    void moveTo(CGPoint point) { path_.moveTo(point); }
    void lineTo(CGPoint point) { path_.addLineTo(point); }
    void curveTo(CGPoint end, CGPoint control1, CGPoint control2) { path_.addCurveTo(end, control1, control2); }
    void appendArc(CGPoint from, CGPoint to, CGFloat radius) { path_.addArc(from, to, radius); }
    void close() { path_.closeSubpath(); }

    CGFloat lineWidth() const { return style_.width; }
    void setLineWidth(CGFloat width) { style_.width = width; }
    CGLineCap lineCapStyle() const { return style_.cap; }
    void setLineCapStyle(CGLineCap cap) { style_.cap = cap; }

    void fill() const;
    void stroke() const;

private:
    CGPath path_;
    CGStrokeStyle style_;
};

}  // namespace NuvriUIKit
