#include "NuvriUIKit/indicators/internal/StatusGlyph.h"

#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NuvriUIKit::StatusGlyph {
namespace {

using std::numbers::pi;

constexpr CGFloat designSize = 48;
constexpr CGFloat middle = designSize / 2;
constexpr CGFloat triangleCornerRadius = 4;

/// The rise of the tick's right arm. The left arm is at a right angle to it.
constexpr CGFloat tickSlope = 15.0 / 14;

/// Two upright strokes, one above the other, of which round caps turn the short one into a dot.
struct Mark {
    /// As a share of the symbol's size.
    CGFloat height;
    /// The top lies at the canvas's side plus the mark's height, divided by this.
    CGFloat topDivisor;
    /// Downwards from the top, as shares of the mark's height.
    CGFloat firstEnd;
    CGFloat secondStart;
    CGFloat secondEnd;
};

constexpr Mark exclamationMark{1, 2.1, 0.6, 0.9, 0.95};
constexpr Mark triangleExclamationMark{0.9, 2.5, 0.5, 0.8, 0.85};
constexpr Mark infoMark{1, 2, 0.1, 0.4, 0.9};

CGAffineTransform canvasTransform(const CGRect& bounds) {
    return CGAffineTransform::scale(bounds.width() / designSize, bounds.height() / designSize);
}

// Scaled plainly, the lines of a small glyph would fade and those of a large one turn heavy.
CGFloat canvasLineWidth(CGFloat width, const CGRect& bounds) {
    const CGFloat scale = bounds.width() / designSize;
    if (scale < 0.5)
        return 2 * width;
    if (scale < 1)
        return 1.5 * width;
    return scale <= 2 ? width : width / 1.5;
}

CGContext* contextFor(const Ref<NSColor>& color) {
    return color && !isEqual(color, NSColor::clear()) ? NSGraphicsContext::currentCGContext() : nullptr;
}

void stroke(const CGPath& path, const Ref<NSColor>& color, const CGStrokeStyle& style,
            const CGAffineTransform& transform = {}) {
    if (CGContext* context = contextFor(color)) {
        const CGContext::SavedState saved(*context);
        context->concatenate(transform);
        context->setStrokeColor(color->cgColor());
        context->setStrokeStyle(style);
        context->stroke(path);
    }
}

void fillBackground(const CGPath& path, const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    if (CGContext* context = contextFor(settings.backgroundColor)) {
        const CGContext::SavedState saved(*context);
        context->setFillColor(settings.backgroundColor->cgColor());
        context->fill(path.transformed(canvasTransform(bounds)));
    }
}

void strokeBorder(const CGPath& path, const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    stroke(path, settings.borderColor, {canvasLineWidth(settings.borderWidth, bounds)}, canvasTransform(bounds));
}

void strokeSymbol(const CGPath& path, const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    const CGStrokeStyle style{canvasLineWidth(settings.symbolWidth, bounds), CGLineCap::round, CGLineJoin::round};
    stroke(path, settings.symbolColor, style, canvasTransform(bounds));
}

void drawMark(const Mark& mark, const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    const CGFloat height = mark.height * designSize * settings.symbolRatio;
    const CGFloat top = (designSize + height) / mark.topDivisor;
    CGPath path;
    path.moveTo({middle, top});
    path.addLineTo({middle, top - mark.firstEnd * height});
    path.moveTo({middle, top - mark.secondStart * height});
    path.addLineTo({middle, top - mark.secondEnd * height});
    strokeSymbol(path, bounds, settings);
}

}  // namespace

CGFloat lineWidthInPoints(CGFloat width, const CGRect& bounds) {
    return canvasLineWidth(width, bounds) * bounds.width() / designSize;
}

void drawCircularBackground(const CGRect& bounds, const NRUKStatusViewSettings& settings, CGFloat drawnShare) {
    const CGPoint center{middle, middle};
    const CGFloat radius = (designSize - 2 * settings.padding - settings.borderWidth) / 2;

    CGPath disc;
    disc.addArc({.center = center, .radius = radius, .endAngle = 2 * pi});
    disc.closeSubpath();
    fillBackground(disc, bounds, settings);

    // The outline grows in two halves at once, from the bottom and from the top.
    CGPath outline;
    for (const CGFloat start : {-pi / 2, pi / 2}) {
        CGPath half;
        half.addArc({center, radius, start, start - drawnShare * pi, true});
        outline.addPath(half);
    }
    strokeBorder(outline, bounds, settings);
}

void drawTriangleBackground(const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    const CGFloat padding = settings.padding;
    const CGPoint left{padding, padding};
    const CGPoint right{designSize - padding, padding};
    const CGPoint apex{middle, designSize - padding};

    CGPath triangle;
    triangle.moveTo({(middle + padding) / 2, middle});
    triangle.addArc(left, right, triangleCornerRadius);
    triangle.addArc(right, apex, triangleCornerRadius);
    triangle.addArc(apex, left, triangleCornerRadius);
    triangle.closeSubpath();
    fillBackground(triangle, bounds, settings);
    strokeBorder(triangle, bounds, settings);
}

void drawTick(const CGRect& bounds, const NRUKStatusViewSettings& settings, CGFloat drawnShare) {
    const CGFloat padding = settings.padding;
    const CGFloat side = designSize - 2 * padding;
    const CGPoint corner{padding + side * 3 / 7, padding + side / 3};

    // A short stroke slides in from the left, and each of its ends halts where the finished tick has one.
    const CGFloat slide = padding + drawnShare * side / 2;
    const CGFloat tail = std::min(slide, padding + 0.3 * side);
    const CGFloat head = std::min(slide + padding + side / 4, padding + 0.7 * side);

    CGPath tick;
    tick.moveTo({tail, corner.y + (corner.x - tail) / tickSlope});
    if (corner.x < head)
        tick.addLineTo(corner);
    tick.addLineTo({head, corner.y + std::abs(head - corner.x) * tickSlope});
    strokeSymbol(tick, bounds, settings);
}

void drawCross(const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    const CGFloat side = std::min(bounds.width(), bounds.height()) - 2 * settings.padding;
    const CGFloat reach = side / 2 * settings.symbolRatio / std::numbers::sqrt2;

    CGPath cross;
    for (const CGPoint arm : {CGPoint{reach, reach}, CGPoint{-reach, reach}}) {
        cross.moveTo(bounds.center() - arm);
        cross.addLineTo(bounds.center() + arm);
    }
    stroke(cross, settings.symbolColor, {settings.symbolWidth, CGLineCap::round});
}

void drawExclamation(const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    drawMark(exclamationMark, bounds, settings);
}

void drawTriangleExclamation(const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    drawMark(triangleExclamationMark, bounds, settings);
}

void drawInfo(const CGRect& bounds, const NRUKStatusViewSettings& settings) {
    drawMark(infoMark, bounds, settings);
}

}  // namespace NuvriUIKit::StatusGlyph
