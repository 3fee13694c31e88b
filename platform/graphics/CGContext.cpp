/*
 * Turns drawing calls in user space into Cairo painting on a `Canvas`. Settings live in the
 * canvas's current `GraphicsState`, which setters change and `saveGState` stacks. A drawing call
 * takes its shape to device space with the state's transform, then hands `Canvas::draw` the device
 * bounds and a painter. The canvas calls the painter with a `cairo_t` and an alpha, and the
 * painter must work that alpha into what it paints. Shapes that are not finite and transforms that
 * cannot be inverted are turned away before they reach Cairo.
 */
#include "platform/graphics/CGContext.h"

#include "platform/graphics/CGGradient.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/internal/Arithmetic.h"
#include "platform/graphics/internal/Cairo.h"
#include "platform/graphics/internal/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace NuvriUIKit {

using namespace geometry;

namespace {

// Strokes this wide or wider are dropped, not narrowed: at a scale of 2, a width of 16384 is the
// first to go.
constexpr CGFloat widestStrokeInPixels = 1 << 15;
// Bounds for painting that has no outline of its own and is limited by the clip.
constexpr CGRect everywhere{-1e6, -1e6, 2e6, 2e6};

// Cairo works out gradients in fixed point. In a space of its own, a ramp of any size stays both exact and in range.
constexpr CGFloat rampLength = 64;

// The number of the enum value is the index here and in `cairoJoins`, so the entries must stay in
// the order of the cap and join styles.
constexpr cairo_line_cap_t cairoCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
constexpr cairo_line_join_t cairoJoins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};

// `cairo_transform` puts the matrix ahead of the one already set: coordinates pass through this
// one first, then through whatever the canvas has set up.
void applyTransform(cairo_t* cairo, const CGAffineTransform& transform) {
    const cairo_matrix_t matrix{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    cairo_transform(cairo, &matrix);
}

CGColor faded(const CGColor& color, CGFloat alpha) {
    return color.withAlpha(color.alpha * alpha);
}

/// How far a stroke can reach from its path, in user space.
CGFloat reachOf(const CGStrokeStyle& style) {
    // A miter's tip reaches at most the miter limit times half the width: 50 for a width of 10 and
    // a limit of 10. The floor of 2 gives 10 for the other joins, enough for the corners of square
    // caps, which reach about 7.1.
    return style.width * std::max(style.join == CGLineJoin::miter ? style.miterLimit : 0, 2.0) / 2;
}

// The path must already be in device space, since no transform is applied here.
void fillDevicePath(Canvas& canvas, const CGPath& path, CGPathFillRule rule, const CGColor& color) {
    if (!path.isFinite())
        return;
    canvas.draw(path.boundingBox(), [&](cairo_t* cairo, CGFloat alpha) {
        setPath(cairo, path, rule);
        setSourceColor(cairo, faded(color, alpha));
        // Some Cairo operators, such as IN, also change what lies outside the shape, as far as the
        // clip. With the path as the clip, they stop at its edge.
        if (canvas.blendsBeyondShape()) {
            cairo_clip(cairo);
            cairo_paint(cairo);
        } else {
            cairo_fill(cairo);
        }
    });
}

/// Fills the clip with a ramp that starts at the origin. `placement` takes a ramp of length 1 to user space.
void fillWithGradient(Canvas& canvas, const CGGradient& gradient, CairoOwner<cairo_pattern_t> pattern,
                      const CGAffineTransform& placement) {
    for (const CGGradient::Stop& stop : gradient.stops) {
        const CGColor color = stop.color.clamped();
        // Cairo keeps stops at one location in the order they were added, so two of them make a
        // hard edge.
        cairo_pattern_add_color_stop_rgba(pattern.get(), clampedToUnit(stop.location), color.red, color.green,
                                          color.blue, color.alpha);
    }
    // The far end of the ramp, at 64, is scaled back to 1, taken to the gradient's end by
    // `placement`, and from there to the device.
    const CGAffineTransform transform =
        placement.scaledBy(1 / rampLength, 1 / rampLength).concatenating(canvas.state().transform);
    // A gradient of no length or no radius ends here and draws nothing. A matrix without an
    // inverse would put the `cairo_t` into an error state that lasts.
    if (!transform.isInvertible())
        return;
    canvas.draw(everywhere, [&](cairo_t* cairo, CGFloat alpha) {
        applyTransform(cairo, transform);
        cairo_set_source(cairo, pattern.get());
        cairo_paint_with_alpha(cairo, alpha);
    });
}

/// Paints the bitmap within the outline, through a transform from its pixels to the device.
Canvas::Painter bitmapPainter(const Bitmap& bitmap, const CGAffineTransform& transform, const CGPath& outline) {
    // The painter holds the bitmap by reference, so the bitmap must live until the drawing is
    // done; the transform and the outline are copied.
    return [&bitmap, transform, outline](cairo_t* cairo, CGFloat alpha) {
        // The outline is in device space, so it has to be set before the transform is applied.
        setPath(cairo, outline);
        cairo_clip(cairo);
        applyTransform(cairo, transform);
        // The pattern keeps its own reference to the surface, so the temporary owner may go at the
        // end of this statement.
        cairo_set_source_surface(cairo, surfaceOf(bitmap).get(), 0, 0);
        // Without this the edges of a stretched bitmap fade out.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(cairo, alpha);
    };
}

/// Whether the transform takes each pixel onto one pixel of the device, upright or flipped, as far as Cairo's fixed
/// point can tell.
bool movesByWholePixels(const CGAffineTransform& transform) {
    constexpr CGFloat tolerance = 1e-9;
    const auto isNear = [](CGFloat value, CGFloat goal) { return std::abs(value - goal) < tolerance; };
    // A shift of 12 passes and one of 12.25 does not. A quarter turn fails too, as its `a` and `d`
    // are 0.
    return isNear(std::abs(transform.a), 1) && isNear(std::abs(transform.d), 1) && isNear(transform.b, 0) &&
           isNear(transform.c, 0) && isNear(transform.tx, std::round(transform.tx)) &&
           isNear(transform.ty, std::round(transform.ty));
}

/// A bitmap of `whole` pixels, clear but for `part` at `offset`.
Ref<Bitmap> wholeAround(const Bitmap& part, PixelPoint offset, PixelSize whole) {
    auto bitmap = Bitmap::withPixelSize(whole, part.scale());
    const auto from = part.pixels();
    const auto to = bitmap->pixels();
    for (int row = 0; row < part.pixelHeight(); ++row) {
        const auto line =
            from.subspan(std::size_t(row) * std::size_t(part.pixelWidth()), std::size_t(part.pixelWidth()));
        // The part must lie inside `whole` at its offset. In a whole 100 wide, row 2 of a part at
        // (10, 5) starts at word 7 × 100 + 10 = 710.
        std::ranges::copy(line, to.begin() + std::ptrdiff_t(offset.y + row) * whole.width + offset.x);
    }
    return bitmap;
}

}  // namespace

CGRect CGShadow::extent(const CGRect& bounds) const {
    // A blur of 10 reaches 1.5 × 10 + 3 = 18 on every side. The result covers the shadow alone,
    // not the shape that casts it.
    const CGFloat reach = blur > 0 ? 1.5 * blur + 3 : 0;
    return bounds.offsetBy(offset.width, offset.height).insetBy(-reach, -reach);
}

// The depth is read before the state is saved, so the destructor goes back to where the caller
// was, even if states saved in between were not restored.
CGContext::SavedState::SavedState(CGContext& context) : context_(context), depth_(context.canvas_->depth()) {
    context.saveGState();
}

CGContext::SavedState::~SavedState() {
    context_.canvas_->unwindTo(depth_);
}

CGContext::CGContext(Bitmap& bitmap) : canvas_(std::make_unique<Canvas>(bitmap)) {}

CGContext::~CGContext() {
    canvas_->unwindTo(1);
}

Canvas& canvasOf(CGContext& context) {
    return *context.canvas_;
}

void CGContext::saveGState() {
    canvas_->save();
}

CGAffineTransform CGContext::userSpaceToDeviceSpaceTransform() const {
    return canvas_->state().transform;
}

CGFloat CGContext::deviceScale() const {
    return scaleOf(canvas_->state().transform);
}

void CGContext::concatenate(const CGAffineTransform& transform) {
    GraphicsState& state = canvas_->state();
    // The new transform acts first, then the old one. Where the product has no inverse, as after
    // scaling by 0, the old transform stays and the clip is emptied: nothing shows, and code that
    // inverts the transform still can.
    if (const CGAffineTransform product = transform.concatenating(state.transform); product.isInvertible())
        state.transform = product;
    else
        state.clip.box = {};
}

void CGContext::resetBaseSpace() {
    // `setShadow` measures offsets and blurs in this base space, so transforms added later do not
    // turn or stretch a shadow.
    canvas_->state().baseTransform = canvas_->state().transform;
}

CGColor CGContext::fillColor() const {
    return canvas_->state().fillColor;
}

void CGContext::setFillColor(const CGColor& color) {
    // Colours are clamped as they are set, so the painters can use them as they are.
    canvas_->state().fillColor = color.clamped();
}

void CGContext::setStrokeColor(const CGColor& color) {
    canvas_->state().strokeColor = color.clamped();
}

void CGContext::setStrokeStyle(const CGStrokeStyle& style) {
    canvas_->state().strokeStyle = style;
}

void CGContext::setLineWidth(CGFloat width) {
    canvas_->state().strokeStyle.width = width;
}

void CGContext::setLineJoin(CGLineJoin join) {
    canvas_->state().strokeStyle.join = join;
}

void CGContext::setLineDash(CGFloat phase, std::span<const CGFloat> lengths) {
    canvas_->state().dashes = DashPattern(lengths, phase);
}

CGFloat CGContext::alpha() const {
    return canvas_->state().alpha;
}

void CGContext::setAlpha(CGFloat alpha) {
    canvas_->state().alpha = clampedToUnit(alpha);
}

CGBlendMode CGContext::blendMode() const {
    return canvas_->state().blendMode;
}

void CGContext::setBlendMode(CGBlendMode mode) {
    canvas_->state().blendMode = mode;
}

void CGContext::setShadow(const CGShadow& shadow) {
    const CGAffineTransform& base = canvas_->state().baseTransform;
    // Subtracting the image of the origin leaves out the base's translation. Under a base that
    // doubles and flips y, an offset of (0, -3) becomes (0, 6).
    const CGPoint offset = base.apply(CGPoint{shadow.offset.width, shadow.offset.height}) - base.apply(CGPoint{});
    // An offset or blur that is not finite turns the shadow off by making its colour clear.
    const CGColor color = isFinite(offset) && std::isfinite(shadow.blur) ? shadow.color.clamped() : CGColor::clear();
    canvas_->state().shadow = {{offset.x, offset.y}, shadow.blur * scaleOf(base), color};
}

void CGContext::setShouldAntialias(bool antialiases) {
    canvas_->state().fontRendering.antialiases = antialiases;
}

void CGContext::setShouldSmoothFonts(bool smooths) {
    canvas_->state().fontRendering.smoothsFonts = smooths;
}

void CGContext::setShouldSubpixelPositionFonts(bool positions) {
    canvas_->state().fontRendering.subpixelPositionsFonts = positions;
}

CGFontRendering CGContext::fontRendering() const {
    return canvas_->state().fontRendering;
}

void CGContext::fill(const CGRect& rect) {
    fill(CGPath::rect(rect));
}

void CGContext::fill(const CGPath& path, CGPathFillRule rule) {
    fillDevicePath(*canvas_, path.transformed(canvas_->state().transform), rule, fillColor());
}

void CGContext::stroke(const CGPath& path) {
    const GraphicsState& state = canvas_->state();
    const CGStrokeStyle& style = state.strokeStyle;
    const CGPath devicePath = path.transformed(state.transform);
    // A NaN width fails these comparisons and is dropped as well.
    const bool hasUsableWidth = style.width > 0 && style.width * deviceScale() < widestStrokeInPixels;
    if (!hasUsableWidth || !devicePath.isFinite())
        return;
    // Cairo's strokes cannot be clipped to, and paint their colour where they are told to clear.
    if (canvas_->blendsBeyondShape() || state.blendMode == CGBlendMode::clear) {
        // Dashes and outline are worked out in user space and transformed afterwards, so that an
        // uneven scale stretches them as it does in the branch below. The winding rule keeps an
        // outline that overlaps itself from getting holes.
        const CGPath outline = path.dashed(state.dashes.lengths, state.dashes.phase).stroked(style);
        fillDevicePath(*canvas_, outline.transformed(state.transform), CGPathFillRule::winding, state.strokeColor);
        return;
    }
    // A count of 0 tells Cairo to draw a solid line.
    const int dashCount = state.dashes.appliesTo(path) ? static_cast<int>(state.dashes.lengths.size()) : 0;
    const CGRect bounds = path.boundingBox().insetBy(-reachOf(style), -reachOf(style));
    canvas_->draw(state.transform.apply(bounds), [&](cairo_t* cairo, CGFloat alpha) {
        // The path is set in device space, but the pen takes the transform in force at
        // `cairo_stroke`. With x doubled and y left alone, a line of width 4 comes out 8 wide
        // where it runs vertically and 4 where it runs horizontally.
        setPath(cairo, devicePath);
        applyTransform(cairo, state.transform);
        setSourceColor(cairo, faded(state.strokeColor, alpha));
        cairo_set_line_width(cairo, style.width);
        cairo_set_line_cap(cairo, cairoCaps[static_cast<int>(style.cap)]);
        cairo_set_line_join(cairo, cairoJoins[static_cast<int>(style.join)]);
        cairo_set_miter_limit(cairo, style.miterLimit);
        cairo_set_dash(cairo, state.dashes.lengths.data(), dashCount, state.dashes.phase);
        cairo_stroke(cairo);
    });
}

void CGContext::clear(const CGRect& rect) {
    // Puts back the caller's blend mode and shadow on return. The fill still obeys the current
    // clip and transform.
    const SavedState saved(*this);
    setBlendMode(CGBlendMode::clear);
    setShadow({});
    fill(rect);
}

void CGContext::clip(const CGRect& rect) {
    GraphicsState& state = canvas_->state();
    // Without rotation or skew the rectangle stays upright, so narrowing the clip's box is enough
    // and no path is needed.
    if (state.transform.b == 0 && state.transform.c == 0 && rect.isFinite())
        state.clip.box = state.clip.box.intersection(state.transform.apply(rect));
    else
        clip(CGPath::rect(rect));
}

void CGContext::clip(const Region& region) {
    clip(region.bounds());
    // A single rectangle is its own bounds, so the clip is already complete.
    if (region.rects().size() < 2)
        return;
    CGPath path;
    for (const CGRect& rect : region.rects())
        path.addRect(rect);
    clip(path);
}

void CGContext::clip(const CGPath& path, CGPathFillRule rule) {
    canvas_->clip(path.transformed(canvas_->state().transform), rule);
}

CGRect CGContext::boundingBoxOfClipPath() const {
    const GraphicsState& state = canvas_->state();
    // The inverse exists because `concatenate` never stores a transform without one. Under a
    // rotation the result is a box around the turned box, and so larger than the clip.
    return state.clip.box.isEmpty() ? CGRect{} : state.transform.inverted().apply(state.clip.box);
}

void CGContext::beginTransparencyLayer(std::optional<CGRect> bounds) {
    if (bounds)
        bounds = canvas_->state().transform.apply(*bounds);
    // Bounds that are not finite become an empty rectangle, which is not the same as giving none.
    canvas_->beginLayer(bounds && !bounds->isFinite() ? CGRect{} : bounds);
}

void CGContext::endTransparencyLayer() {
    canvas_->endLayer();
}

void CGContext::drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end) {
    // The matrix takes (1, 0) to `end` and keeps the colour bands at right angles to the axis.
    // From (10, 10) to (10, 30) the axis is (0, 20), and (1, 0) goes to (10, 10 + 20).
    const CGPoint axis = end - start;
    fillWithGradient(*canvas_, gradient, CairoOwner<cairo_pattern_t>(cairo_pattern_create_linear(0, 0, rampLength, 0)),
                     {axis.x, axis.y, -axis.y, axis.x, start.x, start.y});
}

void CGContext::drawRadialGradient(const CGGradient& gradient, CGPoint center, CGSize radii) {
    // One round ramp serves every ellipse: the matrix stretches its circle by the two radii.
    fillWithGradient(*canvas_, gradient,
                     CairoOwner<cairo_pattern_t>(cairo_pattern_create_radial(0, 0, 0, 0, 0, rampLength)),
                     {radii.width, 0, 0, radii.height, center.x, center.y});
}

void CGContext::draw(const Bitmap& bitmap, const CGRect& rect) {
    draw(bitmap, {}, bitmap.pixelSize(), rect);
}

// Moved by whole pixels, a part shows exactly as its whole would. Any other transform samples the whole, which is
// made for the purpose, since a smaller bitmap would be sampled by other rules at its edges.
void CGContext::draw(const Bitmap& part, PixelPoint offset, PixelSize whole, const CGRect& rect) {
    // A bitmap drawn into itself would be read while it is being written. The copy is a different
    // object, so this recurses once.
    if (&part == &canvas_->target()) {
        draw(*part.copy(), offset, whole, rect);
        return;
    }
    if (part.isEmpty())
        return;
    const CGAffineTransform& toDevice = canvas_->state().transform;
    const CGRect wholePixels{0, 0, CGFloat(whole.width), CGFloat(whole.height)};
    // Pixel rows run downwards and user space upwards, hence the flip. For 20 by 10 pixels in a
    // rectangle 5 high at the origin, the top row's edge goes from y = 0 to 10, and then to 5, the
    // rectangle's top.
    CGAffineTransform transform = CGAffineTransform::flipping(wholePixels)
                                      .concatenating(CGAffineTransform::mapping(wholePixels, rect))
                                      .concatenating(toDevice);
    const CGPath outline = CGPath::rect(rect).transformed(toDevice);
    if (!transform.isInvertible() || !outline.isFinite())
        return;
    // Here the offset is not used, so a part as large as the whole must come with an offset of
    // zero.
    if (part.pixelSize() == whole) {
        canvas_->draw(toDevice.apply(rect), bitmapPainter(part, transform, outline));
    } else if (movesByWholePixels(transform)) {
        // All around the part is clear, and Cairo takes a quicker road for a bitmap that covers all that it fills.
        const CGRect partPixels{CGFloat(offset.x), CGFloat(offset.y), CGFloat(part.pixelWidth()),
                                CGFloat(part.pixelHeight())};
        // This needs the transform that counts from the whole's corner, so it must precede the
        // next line, which makes `transform` count from the part's: at an offset of (10, 5), the
        // part's pixel (0, 0) is the whole's (10, 5).
        const CGPath partOutline = CGPath::rect(partPixels).transformed(transform);
        transform = CGAffineTransform::translation(offset.x, offset.y).concatenating(transform);
        canvas_->draw(toDevice.apply(rect), bitmapPainter(part, transform, partOutline));
    } else {
        // Held in a local because the painter only refers to the bitmap.
        const Ref<Bitmap> bitmap = wholeAround(part, offset, whole);
        canvas_->draw(toDevice.apply(rect), bitmapPainter(*bitmap, transform, outline));
    }
}

void drawWithCairo(CGContext& context, const CGRect& bounds, const std::function<void(cairo_t*)>& paint) {
    Canvas& canvas = canvasOf(context);
    const GraphicsState& state = canvas.state();
    const CGRect deviceBounds = state.transform.apply(bounds);
    canvas.draw(deviceBounds, [&](cairo_t* cairo, CGFloat alpha) {
        // `paint` may draw several shapes that overlap. Faded one by one at 0.5, two opaque ones
        // would add up to 0.75 where they meet; as a group they are drawn solid and faded once.
        const bool needsGroup = alpha < 1 || cairo_get_operator(cairo) != CAIRO_OPERATOR_OVER;
        if (needsGroup) {
            // A group is as large as the clip, so this keeps its surface down to the bounds.
            clipToRect(cairo, deviceBounds.integral());
            cairo_push_group(cairo);
            cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
        }
        applyTransform(cairo, state.transform);
        // The fill colour is not faded here: either the group takes the alpha below, or the alpha
        // is 1.
        setSourceColor(cairo, state.fillColor);
        paint(cairo);
        if (needsGroup) {
            // Popping also brings back the state from before the push, so the group is painted
            // with the canvas's own operator and without the user transform.
            cairo_pop_group_to_source(cairo);
            cairo_paint_with_alpha(cairo, alpha);
        }
    });
}

}  // namespace NuvriUIKit
