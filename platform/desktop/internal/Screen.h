#pragma once

#include "platform/graphics/Geometry.h"

#include <gdk/gdk.h>

namespace NuvriUIKit {

/// The display, and the way between its coordinates, whose y points down, and ours.
class Screen {
public:
    Screen();

    GdkDisplay* display() const { return display_; }

    /// Wayland neither tells a program where its windows are nor lets it choose.
    bool isWayland() const;

    /// Whether windows can be translucent.
    bool isComposited() const;

    /// The share of the main monitor that panels leave free.
    CGRect workArea() const;
    CGFloat scale() const;

    /// How far `rect` must move to lie within the work area of the monitor closest to it.
    GdkPoint shiftIntoView(const GdkRectangle& rect) const;

    CGPoint pointFromNative(CGPoint point) const { return {point.x, baseline_ - point.y}; }
    CGRect fromNative(const GdkRectangle& rect) const;
    GdkRectangle toNative(const CGRect& rect) const;

private:
    GdkMonitor* mainMonitor() const;

    GdkDisplay* display_ = gdk_display_get_default();
    /// The native y of our origin. It stays put when monitors come and go.
    int baseline_ = 0;
};

/// `rect` in whole points, counted from the top left corner of `outer`.
GdkRectangle nativeRectWithin(const CGRect& outer, const CGRect& rect);

}  // namespace NuvriUIKit
