/*
 * Answers questions about the display and converts between GDK's coordinates, which run downwards,
 * and the views' coordinates, which run upwards from the bottom edge of the main monitor. The
 * constructor stores that edge in baseline_, on which fromNative() and toNative() both rest.
 */
#include "platform/desktop/internal/Screen.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace NuvriUIKit {
namespace {

constexpr GdkRectangle areaWithoutMonitor{0, 0, 1280, 800};

// X11 keeps coordinates in sixteen bits.
int nativeCoordinate(CGFloat value) {
    // NaN would pass through the clamp, and converting it to int is undefined. Infinite values end
    // at the limits.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -32000.0, 32000.0));
}

}  // namespace

Screen::Screen() {
    GdkRectangle geometry = areaWithoutMonitor;
    if (GdkMonitor* monitor = mainMonitor())
        gdk_monitor_get_geometry(monitor, &geometry);
    baseline_ = geometry.y + geometry.height;
}

bool Screen::isWayland() const {
    return std::string_view(G_OBJECT_TYPE_NAME(display_)) == "GdkWaylandDisplay";
}

bool Screen::isComposited() const {
    GdkScreen* screen = gdk_display_get_default_screen(display_);
    return gdk_screen_is_composited(screen) && gdk_screen_get_rgba_visual(screen);
}

CGRect Screen::workArea() const {
    GdkRectangle area = areaWithoutMonitor;
    if (GdkMonitor* monitor = mainMonitor())
        gdk_monitor_get_workarea(monitor, &area);
    return fromNative(area);
}

CGFloat Screen::scale() const {
    GdkMonitor* monitor = mainMonitor();
    return monitor ? gdk_monitor_get_scale_factor(monitor) : 1;
}

GdkPoint Screen::shiftIntoView(const GdkRectangle& rect) const {
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display_, rect.x + rect.width / 2, rect.y);
    if (!monitor)
        return {};
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    // The outer max wins, so a rectangle larger than the area keeps its left and top edges in
    // view. In an area from 0 to 1280, one at x 1200 with width 200 gets a shift of -120.
    return {std::max(area.x, std::min(rect.x, area.x + area.width - rect.width)) - rect.x,
            std::max(area.y, std::min(rect.y, area.y + area.height - rect.height)) - rect.y};
}

CGRect Screen::fromNative(const GdkRectangle& rect) const {
    // With a baseline of 800, a native y of 100 and a height of 200 give 500.
    return {CGFloat(rect.x), CGFloat(baseline_ - rect.y - rect.height), CGFloat(rect.width), CGFloat(rect.height)};
}

GdkRectangle Screen::toNative(const CGRect& rect) const {
    return nativeRectWithin({0, 0, 0, CGFloat(baseline_)}, rect);
}

GdkMonitor* Screen::mainMonitor() const {
    GdkMonitor* primary = gdk_display_get_primary_monitor(display_);
    return primary ? primary : gdk_display_get_monitor(display_, 0);
}

GdkRectangle nativeRectWithin(const CGRect& outer, const CGRect& rect) {
    // Sizes are rounded up so that content is not cut off by a fraction of a pixel.
    return {nativeCoordinate(std::round(rect.minX() - outer.minX())),
            nativeCoordinate(std::round(outer.maxY() - rect.maxY())), nativeCoordinate(std::ceil(rect.width())),
            nativeCoordinate(std::ceil(rect.height()))};
}

}  // namespace NuvriUIKit
