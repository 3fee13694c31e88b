/*
 * Draws shapes, clips, shadows and transparency layers with Cairo, in device pixels with y
 * pointing down. A stack of states holds clip, alpha, blend mode and shadow; a stack of layers
 * holds the sheets that take the pixels. `draw` puts the shadow down first and then the shape,
 * each through `composite`, which applies the current state on the topmost sheet. `beginLayer`
 * adds to both stacks, and `endLayer` removes what it added and draws the sheet as one shape.
 */
#include "platform/graphics/internal/Canvas.h"

#include "platform/graphics/internal/Blur.h"
#include "platform/graphics/internal/Cairo.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

// Cairo holds coordinates in 24 bits and a fraction; beyond that they wrap round.
constexpr CGFloat farthestCoordinate = 1 << 21;

// A transparency layer collects what casts a shadow into the clip from no farther away than this.
constexpr CGFloat farthestShadow = 2048;

cairo_operator_t operatorOf(CGBlendMode mode) {
    switch (mode) {
    case CGBlendMode::normal: break;
    case CGBlendMode::multiply: return CAIRO_OPERATOR_MULTIPLY;
    case CGBlendMode::clear: return CAIRO_OPERATOR_CLEAR;
    case CGBlendMode::copy: return CAIRO_OPERATOR_SOURCE;
    case CGBlendMode::sourceIn: return CAIRO_OPERATOR_IN;
    case CGBlendMode::sourceOut: return CAIRO_OPERATOR_OUT;
    case CGBlendMode::sourceAtop: return CAIRO_OPERATOR_ATOP;
    case CGBlendMode::destinationOver: return CAIRO_OPERATOR_DEST_OVER;
    case CGBlendMode::destinationIn: return CAIRO_OPERATOR_DEST_IN;
    case CGBlendMode::destinationOut: return CAIRO_OPERATOR_DEST_OUT;
    }
    return CAIRO_OPERATOR_OVER;
}

void setAntialiasing(cairo_t* cairo, bool antialiases) {
    cairo_set_antialias(cairo, antialiases ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

CGPoint withinReach(CGPoint point) {
    return {std::clamp(point.x, -farthestCoordinate, farthestCoordinate),
            std::clamp(point.y, -farthestCoordinate, farthestCoordinate)};
}

void addCurve(cairo_t* cairo, const geometry::Segment& curve) {
    cairo_curve_to(cairo, curve.control1.x, curve.control1.y, curve.control2.x, curve.control2.y, curve.end.x,
                   curve.end.y);
}

void applyClip(cairo_t* cairo, const Clip& clip) {
    clipToRect(cairo, clip.box);
    // Each `cairo_clip` only narrows the clip, so the order does not matter; the restore in
    // `Sheet::paint` lifts them all.
    for (const Clip::Outline* outline = clip.outline.get(); outline; outline = outline->outer.get()) {
        setAntialiasing(cairo, outline->antialiases);
        setPath(cairo, outline->path, outline->rule);
        cairo_clip(cairo);
    }
}

Blur blurOf(const CGShadow& shadow) {
    // A blur of 10 means a deviation of 5.
    return Blur(shadow.blur / 2);
}

CGRect grown(const CGRect& rect, CGFloat margin) {
    return rect.isEmpty() ? rect : rect.insetBy(-margin, -margin);
}

/// The size of a rectangle of whole pixels, which must lie near a bitmap.
PixelSize pixelSizeOf(const CGRect& area) {
    return {static_cast<int>(area.width()), static_cast<int>(area.height())};
}

}  // namespace

void setSourceColor(cairo_t* cairo, const CGColor& color) {
    const CGColor safe = color.clamped();
    cairo_set_source_rgba(cairo, safe.red, safe.green, safe.blue, safe.alpha);
}

void setPath(cairo_t* cairo, const CGPath& path, CGPathFillRule rule) {
    using Type = CGPathElement::Type;
    cairo_set_fill_rule(cairo, rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cairo);
    for (const CGPathElement& element : path.elements()) {
        const CGPoint first = withinReach(element.points[0]);
        CGPoint current;
        switch (element.type) {
        case Type::moveToPoint: cairo_move_to(cairo, first.x, first.y); break;
        case Type::addLineToPoint: cairo_line_to(cairo, first.x, first.y); break;
        case Type::addQuadCurveToPoint:
            cairo_get_current_point(cairo, &current.x, &current.y);
            addCurve(cairo, geometry::Segment::quadratic(current, first, withinReach(element.points[1])));
            break;
        case Type::addCurveToPoint:
            addCurve(cairo, {current, first, withinReach(element.points[1]), withinReach(element.points[2])});
            break;
        case Type::closeSubpath: cairo_close_path(cairo); break;
        }
    }
}

void clipToRect(cairo_t* cairo, const CGRect& rect) {
    // Moving the corners rather than the origin and size keeps the near edges of a huge rectangle
    // in place. Any path already begun would join the clip, so there must be none.
    const CGPoint min = withinReach({rect.minX(), rect.minY()});
    const CGPoint max = withinReach({rect.maxX(), rect.maxY()});
    cairo_rectangle(cairo, min.x, min.y, max.x - min.x, max.y - min.y);
    cairo_clip(cairo);
}

Sheet::Sheet(const CGRect& area) : Sheet(make<Bitmap>(area.integral().size), area.integral().origin) {}

CGRect Sheet::bounds() const {
    return {origin_, {CGFloat(bitmap_->pixelWidth()), CGFloat(bitmap_->pixelHeight())}};
}

void Sheet::paint(const std::function<void(cairo_t*)>& draw) {
    if (!cairo_)
        cairo_.reset(cairo_create(surface().get()));
    cairo_save(cairo_.get());
    draw(cairo_.get());
    // Cairo's save and restore leave the path alone, so it is dropped here.
    cairo_new_path(cairo_.get());
    cairo_restore(cairo_.get());
    // A Cairo error sticks to its context for good; the next call makes a new one.
    if (cairo_status(cairo_.get()) != CAIRO_STATUS_SUCCESS)
        cairo_.reset();
}

Canvas::Canvas(Bitmap& bitmap) {
    // Turns y over: at scale 2 in a bitmap 100 pixels high, the point (10, 5) lands on (20, 90).
    const CGAffineTransform toPixels{bitmap.scale(), 0, 0, -bitmap.scale(), 0, CGFloat(bitmap.pixelHeight())};
    layers_.push_back({Sheet(&bitmap, {}), 1});
    states_.push_back({.transform = toPixels, .baseTransform = toPixels, .clip = {layers_.back().sheet.bounds()}});
}

void Canvas::restore() {
    if (depth() > layers_.back().depth)
        states_.pop_back();
}

void Canvas::unwindTo(std::size_t earlierDepth) {
    // Layers go first, since `restore` stops at a layer's own state. `earlierDepth` must be at
    // least 1, the depth of the bottom layer, which never ends.
    while (layers_.back().depth > earlierDepth)
        endLayer();
    while (depth() > earlierDepth)
        restore();
}

void Canvas::beginLayer(std::optional<CGRect> deviceBounds) {
    CGRect area = state().clip.box;
    if (const CGShadow& shadow = state().shadow; shadow.color.alpha > 0) {
        // Shapes outside the clip can cast shadows into it: with an offset of 10 to the right, a
        // clip from 0 to 100 is reached from -10 to 90, and from farther away by the blur.
        const CGRect casters = area.offsetBy(-shadow.offset.width, -shadow.offset.height);
        area = area.union_(grown(casters, blurOf(shadow).reach() + 2).intersection(grown(area, farthestShadow)));
    }
    if (deviceBounds)
        area = area.integral().intersection(*deviceBounds);

    save();
    layers_.push_back({Sheet(area), depth()});
    // The outer clip is applied when the layer is drawn back; applying it here too would thin its
    // antialiased edges twice.
    state().clip = {layers_.back().sheet.bounds()};
    state().alpha = 1;
    state().blendMode = CGBlendMode::normal;
    state().shadow = {};
}

void Canvas::endLayer() {
    if (layers_.size() == 1)
        return;
    const Layer layer = std::move(layers_.back());
    layers_.pop_back();
    // Also drops states saved in the layer and never restored, so that `draw` runs with the one
    // from before `beginLayer`.
    states_.resize(layer.depth - 1);
    draw(layer.sheet.bounds(), [&layer](cairo_t* cairo, CGFloat alpha) {
        // Beyond the sheet the source is clear, which modes such as `copy` would paint over the
        // rest of the clip.
        if (cairo_get_operator(cairo) != CAIRO_OPERATOR_OVER)
            clipToRect(cairo, layer.sheet.bounds());
        cairo_set_source_surface(cairo, layer.sheet.surface().get(), 0, 0);
        cairo_paint_with_alpha(cairo, alpha);
    });
}

void Canvas::clip(const CGPath& devicePath, CGPathFillRule rule) {
    Clip& clip = state().clip;
    // The box is a quick outer bound in whole pixels; the outlines keep the exact shape. A path
    // that is not finite clips everything away.
    clip.box = devicePath.isFinite() ? clip.box.intersection(devicePath.boundingBox().integral()) : CGRect{};
    clip.outline = std::make_shared<Clip::Outline>(
        Clip::Outline{devicePath, rule, state().fontRendering.antialiases, clip.outline});
}

void Canvas::draw(const CGRect& deviceBounds, const Painter& paint) {
    if (deviceBounds.isEmpty() || !deviceBounds.isFinite())
        return;
    if (state().shadow.color.alpha > 0)
        drawShadow(deviceBounds, paint);
    composite(deviceBounds, paint);
}

bool Canvas::blendsBeyondShape() const {
    // In these modes the canvas changes even where the source is clear.
    const CGBlendMode mode = state().blendMode;
    return mode == CGBlendMode::sourceIn || mode == CGBlendMode::sourceOut || mode == CGBlendMode::destinationIn;
}

void Canvas::drawShadow(const CGRect& deviceBounds, const Painter& paint) {
    const CGShadow shadow = state().shadow;
    const Blur blur = blurOf(shadow);
    const CGRect reached = grown(deviceBounds.offsetBy(shadow.offset.width, shadow.offset.height), blur.reach());
    if (!reached.intersects(state().clip.box))
        return;

    // Everything within the blur's reach of the clip is kept, so that a partial repaint equals a full one.
    const CGRect area = reached.intersection(grown(state().clip.box, blur.reach())).integral();
    PixelSize size = pixelSizeOf(area);
    // Widening the plane to Cairo's stride leaves no padding between rows, as `Blur` expects: 10
    // pixels become 12. The clip to `area` below hides the extra columns.
    size.width = cairo_format_stride_for_width(CAIRO_FORMAT_A8, size.width);
    std::vector<std::uint8_t> plane(std::size_t(size.width) * size.height);
    // Made anew for each use, because blurring changes the bytes behind Cairo's back.
    const auto planeSurface = [&] {
        return CairoOwner<cairo_surface_t>(
            cairo_image_surface_create_for_data(plane.data(), CAIRO_FORMAT_A8, size.width, size.height, size.width));
    };

    const CairoOwner<cairo_t> silhouette(cairo_create(planeSurface().get()));
    cairo_translate(silhouette.get(), shadow.offset.width - area.minX(), shadow.offset.height - area.minY());
    setAntialiasing(silhouette.get(), state().fontRendering.antialiases);
    // Full alpha here, as the context's alpha is applied once, with the shadow's colour: 0.5 and
    // 0.5 give 0.25.
    paint(silhouette.get(), 1);
    blur.apply(plane, size);

    composite(area, [&](cairo_t* cairo, CGFloat alpha) {
        clipToRect(cairo, area);
        setSourceColor(cairo, shadow.color.withAlpha(shadow.color.alpha * alpha));
        cairo_mask_surface(cairo, planeSurface().get(), area.minX(), area.minY());
    });
}

void Canvas::composite(const CGRect& deviceBounds, const Painter& paint) {
    const GraphicsState& current = state();
    if (!deviceBounds.intersects(current.clip.box))
        return;
    layers_.back().sheet.paint([&](cairo_t* cairo) {
        applyClip(cairo, current.clip);
        // Has to follow `applyClip`, which leaves the antialiasing of its last outline.
        setAntialiasing(cairo, current.fontRendering.antialiases);
        cairo_set_operator(cairo, operatorOf(current.blendMode));
        paint(cairo, current.alpha);
    });
}

}  // namespace NuvriUIKit
