/*
 * Paints an icon's shapes, given in fractions of the drawing rectangle, into the current graphics
 * context. `draw` checks the context and the colours before it paints anything, so no icon is left
 * half done, then has `pathIn` scale each outline and fills or strokes it.
 */
#include "NuvriUIKit/style/icons/internal/IconDrawing.h"

#include "platform/graphics/CGContext.h"
#include "platform/graphics/CGPath.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>

namespace NuvriUIKit::icons {
namespace {

constexpr CGFloat lineWidth = 1.5;
constexpr CGFloat miterLimit = 4;

CGPath pathIn(CGRect rect, std::span<const PathCommand> commands) {
    using Verb = PathCommand::Verb;
    CGPath path;
    for (const auto& [verb, points] : commands) {
        const auto [first, second, third] = points;
        switch (verb) {
        case Verb::move: path.moveTo(first); break;
        case Verb::line: path.addLineTo(first); break;
        // Commands hold the end point last, while `addCurveTo` takes it first.
        case Verb::curve: path.addCurveTo(third, first, second); break;
        case Verb::close: path.closeSubpath(); break;
        case Verb::roundedRect: path.addRoundedRect({first, {second.x, second.y}}, third.x, third.y); break;
        }
    }
    // The outline is scaled before it is stroked, so line widths do not grow with the rectangle.
    // In one 24 by 24 from (10, 0), the point (0.5, 0.25) lands at (22, 6).
    return path.transformed({rect.size.width, 0, 0, rect.size.height, rect.origin.x, rect.origin.y});
}

CGStrokeStyle strokeStyle(Paint paint, CGFloat strokeScale) {
    // At a stroke scale of 2, a `fixedStroke` stays 1.5 wide and the others become 3.
    const CGFloat width = paint == Paint::fixedStroke ? lineWidth : lineWidth * strokeScale;
    if (paint == Paint::sharpStroke)
        return {width, CGLineCap::butt, CGLineJoin::miter, miterLimit};
    return {width, CGLineCap::round, CGLineJoin::round, miterLimit};
}

}  // namespace

bool draw(std::span<const Shape> shapes, CGRect rect, const NRUKVectorImage::Colors& colors, CGFloat strokeScale) {
    const auto hasColor = [&](const Shape& shape) {
        return shape.colorIndex < colors.size() && colors[shape.colorIndex];
    };
    CGContext* context = NSGraphicsContext::currentCGContext();
    // An empty list of shapes passes the colour check, so it paints nothing and still returns
    // true.
    if (!context || !std::ranges::all_of(shapes, hasColor))
        return false;

    const CGContext::SavedState saved(*context);
    for (const Shape& shape : shapes) {
        const CGPath path = pathIn(rect, shape.path);
        colors[shape.colorIndex]->set();
        if (shape.paint == Paint::fill) {
            context->fill(path, CGPathFillRule::evenOdd);
        } else {
            context->setStrokeStyle(strokeStyle(shape.paint, strokeScale));
            context->stroke(path);
        }
    }
    return true;
}

}  // namespace NuvriUIKit::icons
