/*
 * Paints a layer tree into a bitmap in stages. `plan` lists a step for each layer that matters to
 * the damage, in the order of painting, and finds the cached pictures it needs;
 * `drawMissingContents` fills the stale contents among them; `paint` replays the steps for each
 * damaged rectangle and then forgets them. Steps point at layers and pictures, so they hold only
 * while the tree stays as it was planned. Staleness passes from the layer's flags to its pictures,
 * and stays there until they are made anew.
 */
#include "platform/layers/internal/LayerPainter.h"

#include "platform/layers/CATransaction.h"
#include "platform/layers/internal/LayerExtras.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ranges>
#include <span>
#include <typeinfo>

namespace NuvriUIKit {
namespace {

using Kind = PictureCache::Kind;

/// Whose `draw` makes the contents: the presentation, if it can do all that the layer can.
Ref<CALayer> artistOf(CALayer& layer) {
    // The presentation has no delegate to draw for it, and a copy of another class would lack the
    // layer's own `draw`.
    CALayer* copy = layer.delegate() ? nullptr : layer.presentation().get();
    return copy && typeid(*copy) == typeid(layer) ? copy : &layer;
}

/// The rows and columns that hold marks, from the top left; none for a blank bitmap.
struct Marks {
    // `right` and `bottom` lie one past the last marked column and row.
    int left, top, right, bottom;
};

// Most pixels that a label leaves are clear, so the scan asks of whole stretches whether any pixel in them is marked,
// sixteen at a time, in pairs that the compiler reads straight from memory.
bool isClear(std::span<const std::uint32_t> pixels) {
    constexpr std::size_t stride = 16;
    const auto pairAt = [&pixels](std::size_t index) {
        std::uint64_t pair;
        std::memcpy(&pair, pixels.data() + index, sizeof pair);
        return pair;
    };
    std::size_t index = 0;
    // Of 37 pixels, 32 are asked about in two stretches and the last 5 one by one.
    for (; index + stride <= pixels.size(); index += stride) {
        const std::uint64_t marks = pairAt(index) | pairAt(index + 2) | pairAt(index + 4) | pairAt(index + 6) |
                                    pairAt(index + 8) | pairAt(index + 10) | pairAt(index + 12) | pairAt(index + 14);
        if (marks != 0)
            return false;
    }
    return std::ranges::all_of(pixels.subspan(index), [](std::uint32_t pixel) { return pixel == 0; });
}

std::optional<Marks> marksOf(const Bitmap& bitmap) {
    const int width = bitmap.pixelWidth(), height = bitmap.pixelHeight();
    const auto pixels = bitmap.pixels();
    const auto isMarked = [](std::uint32_t pixel) { return pixel != 0; };
    // Starts inside out, so that the first marked row is searched over its full width.
    Marks marks{width, height, 0, 0};
    for (int row = 0; row < height; ++row) {
        const auto line = pixels.subspan(std::size_t(row) * std::size_t(width), std::size_t(width));
        if (isClear(line))
            continue;
        // Only what lies beyond the marks found so far can widen them.
        const auto head = line.first(std::size_t(marks.left));
        if (!isClear(head))
            marks.left = int(std::ranges::find_if(head, isMarked) - head.begin());
        // In a row of 10 with marks at 3 and 6, `left` becomes 3, the tail starts there, and 3
        // clear pixels at its end make `right` 10 - 3 = 7. A later row with a mark at 4 alone
        // changes neither.
        const auto tail = line.subspan(std::size_t(std::max(marks.right, marks.left)));
        if (!isClear(tail))
            marks.right = int(line.size() -
                              std::size_t(std::ranges::find_if(line.rbegin(), line.rend(), isMarked) - line.rbegin()));
        marks.top = std::min(marks.top, row);
        marks.bottom = row + 1;
    }
    if (marks.bottom == 0)
        return std::nullopt;
    return marks;
}

/// The rows of the marked part, from the top.
template <class Pixels> auto markedRows(Pixels pixels, int bitmapWidth, const Marks& marks) {
    const std::size_t width = std::size_t(marks.right - marks.left);
    // The view copies no pixels, so the bitmap must outlive it. With a bitmap 10 wide and `left`
    // at 3, row 2 starts at pixel 23.
    return std::views::iota(marks.top, marks.bottom) | std::views::transform([=](int row) {
               return pixels.subspan(std::size_t(row) * std::size_t(bitmapWidth) + std::size_t(marks.left), width);
           });
}

Ref<Bitmap> cutOut(const Bitmap& bitmap, const Marks& marks) {
    const int width = marks.right - marks.left;
    auto part = Bitmap::withPixelSize({width, marks.bottom - marks.top}, bitmap.scale());
    auto to = part->pixels().begin();
    for (const auto line : markedRows(bitmap.pixels(), bitmap.pixelWidth(), marks))
        to = std::ranges::copy(line, to).out;
    return part;
}

// All pixels outside the marks are zero already, so this leaves the whole bitmap clear at the cost
// of the marked part.
void clearMarks(Bitmap& bitmap, const Marks& marks) {
    for (const auto line : markedRows(bitmap.pixels(), bitmap.pixelWidth(), marks))
        std::ranges::fill(line, 0);
}

}  // namespace

void LayerPainter::plan(CALayer& root, const Bitmap& target, const Region& damage) {
    steps_.clear();
    cache_.beginPass();
    scale_ = target.scale();
    planLayer(root, {.toTarget = {}, .visible = target.bounds(), .damage = &damage});
}

void LayerPainter::planLayer(CALayer& layer, const Surroundings& outer) {
    // The extent is in the superlayer's coordinates, as is `outer.visible`, so most layers out of
    // sight are dropped before their transform is worked out. The damage is in those of the
    // target.
    const CGRect seen = layer.extent_.intersection(outer.visible);
    if (seen.isEmpty() || (outer.damage && !outer.damage->intersects(outer.toTarget.apply(seen))))
        return;

    const LayerLook look(layer);
    Step step{.layer = &layer, .look = look, .transform = look.shown().transformToSuperlayer()};
    // The inverse exists: `DamageCollector` gives a layer whose transform has none an empty
    // extent, which was turned away above.
    Surroundings around{
        .toTarget = step.transform.concatenating(outer.toTarget),
        .visible = withinReach(step.transform.inverted().apply(outer.visible)),
        .isFlipped = outer.isFlipped != layer.isGeometryFlipped(),
        .damage = outer.damage,
    };
    // Goes first, as it may widen `around` for the contents, mask and sublayers that follow.
    planEffects(step, around);
    if (look.hasContents())
        planContents(step, around);

    // An index, because planning the children grows `steps_` and may move its elements.
    const std::size_t index = steps_.size();
    steps_.push_back(step);
    // The mask's step must come directly after the layer's own, where `paintMasked` looks for it,
    // and before the clip to the bounds, which does not apply to it.
    if (layer.mask())
        planLayer(*layer.mask(), around);
    if (look.shown().masksToBounds())
        around.visible = around.visible.intersection(look.shown().bounds());
    for (const auto& sublayer : layer.sublayers())
        if (sublayer->extent_.minY() < around.visible.maxY() && sublayer->extent_.maxY() > around.visible.minY())
            planLayer(*sublayer, around);
    // One past the last step of the subtree: a layer at 4 with two childless sublayers at 5 and 6
    // ends at 7. Painting jumps there to skip the subtree.
    steps_[index].end = steps_.size();
}

// A picture that must be made anew needs all that goes into it, damaged or not, in sight or not.
void LayerPainter::planEffects(Step& step, Surroundings& around) {
    const auto shadow = step.look.shadow();
    if (!shadow && !step.look.isRasterized())
        return;
    const CGRect body = step.look.body(), extent = step.look.spread(body);
    const CGRect place = around.toTarget.apply(extent.intersection(around.visible));
    const auto use = [&](Kind kind, const CGRect& whole, const CGRect& visible, CGFloat scale) {
        Picture& picture = cache_.use(*step.layer, kind, place);
        // Added to what the picture already says, so a picture that was planned but never painted
        // stays stale.
        picture.isStale |= step.layer->pictureIsStale_;
        picture.cover(whole, visible, scale);
        // Widening the visible part and dropping the damage brings every sublayer that the picture
        // needs into the plan. A shadow of the outline alone is filled from the bounds and needs
        // none of them.
        if (picture.isStale && (kind == Kind::raster || !step.look.castsOutlineOnly())) {
            around.visible = around.visible.union_(picture.area);
            around.damage = nullptr;
        }
        return &picture;
    };
    // The raster comes first: if it must be made anew, the shadow within it has to cover the
    // widened part.
    if (step.look.isRasterized())
        step.raster = use(Kind::raster, extent, around.visible, step.look.shown().rasterizationScale());
    if (shadow) {
        // Finds what casts the shadow in sight by going back against the offset. With an offset of
        // -3 in y, a visible strip from 0 to 10 is shaded by what lies from 3 to 13, and by more
        // around that for the blur.
        const CGShadow reversed{.offset = {-shadow->offset.width, -shadow->offset.height}, .blur = shadow->blur};
        step.shadow = use(Kind::shadow, body, reversed.extent(around.visible), scale_);
    }
    step.layer->pictureIsStale_ = false;
}

void LayerPainter::planContents(Step& step, const Surroundings& around) {
    const CGRect bounds = step.look.shown().contentsBounds();
    // The artist may have another size than what is shown, as when the layer itself draws while
    // its bounds animate. With 100 points drawn and 50 shown, a visible 10 to 20 becomes 20 to 40
    // of the drawing.
    const CGRect seen = bounds.intersection(around.visible), drawnBounds = artistOf(*step.layer)->contentsBounds();
    if (seen.isEmpty() || drawnBounds.isEmpty() || !drawnBounds.isFinite())
        return;
    Picture& picture = cache_.use(*step.layer, Kind::contents, around.toTarget.apply(seen));
    picture.isStale |= step.layer->contentsAreStale_ || picture.isFlipped != around.isFlipped;
    picture.isFlipped = around.isFlipped;
    picture.cover(drawnBounds, CGAffineTransform::mapping(bounds, drawnBounds).apply(seen), scale_,
                  step.layer->keepsContentsThroughResize_);
    // Not reached when nothing is in sight, so such a layer keeps its mark until it is seen.
    step.layer->contentsAreStale_ = false;
    step.contents = &picture;
}

bool LayerPainter::drawMissingContents() {
    // Gathered before the first `draw`, which may run code that changes the tree. The references
    // keep the layers alive until their turn.
    std::vector<Ref<CALayer>> layers;
    for (const Step& step : steps_)
        if (step.contents && step.contents->isStale)
            layers.emplace_back(step.layer);
    for (const auto& layer : layers)
        drawContents(*layer);
    return !layers.empty();
}

void LayerPainter::drawContents(CALayer& layer) {
    const Picture* before = cache_.find(layer, Kind::contents);
    if (!before)
        return;

    // Sublayers that are styled in `draw` must not ease in from nothing when they come into sight.
    std::optional<CATransaction::WithoutActions> atOnce;
    if (!before->wasDrawn)
        atOnce.emplace();
    const Ref<Bitmap> bitmap = clearBitmap(before->pixelSize(), before->scale);
    before->render(*bitmap, [&](CGContext& context) { artistOf(layer)->draw(context); });

    // Looked up again, as the drawing may have changed the cache and `before` may no longer hold.
    Picture* picture = cache_.find(layer, Kind::contents);
    if (!picture)
        return;
    // A label is often far wider than its text: only the marked part keeps its pixels.
    const auto marks = marksOf(*bitmap);
    picture->bitmap = marks ? bitmap : nullptr;
    picture->partOffset = {};
    picture->wholeSize.reset();
    // What becomes the spare must be wholly clear, since `clearBitmap` hands it out without wiping
    // it. A blank drawing is clear as it stands.
    if (!marks) {
        spare_ = bitmap;
    } else if (marks->right - marks->left < bitmap->pixelWidth() ||
               marks->bottom - marks->top < bitmap->pixelHeight()) {
        // A drawing of 200 by 20 pixels with marks in columns 2 to 60 and rows 4 to 16 keeps 58 by
        // 12, or 696 pixels instead of 4000. The offset and the whole size tell where the part
        // belongs.
        picture->bitmap = cutOut(*bitmap, *marks);
        picture->partOffset = {marks->left, marks->top};
        picture->wholeSize = bitmap->pixelSize();
        clearMarks(*bitmap, *marks);
        spare_ = bitmap;
    } else {
        // Kept whole, it holds no more than its pixels, whatever the spare held before.
        bitmap->fitMemory();
    }
    picture->isStale = false;
    picture->wasDrawn = true;
}

// A drawing that draws contents in its turn finds no spare, and takes a new bitmap.
Ref<Bitmap> LayerPainter::clearBitmap(PixelSize size, CGFloat scale) {
    Ref<Bitmap> bitmap = std::exchange(spare_, nullptr);
    if (!bitmap)
        return Bitmap::withPixelSize(size, scale);
    bitmap->reshape(size, scale, ReshapedPixels::asTheyLie);
    return bitmap;
}

// The window's background most often hides all that lay in the damage.
bool LayerPainter::hidesWhatLiesBeneath(const CGRect& rect) const {
    if (steps_.empty())
        return false;
    const Step& root = steps_.front();
    // For a turned layer the transformed bounds are only a box around it, and its corners would
    // not be covered.
    const bool isUpright = root.transform.b == 0 && root.transform.c == 0;
    return !root.raster && !root.shadow && isUpright && root.look.fillsBoundsOpaquely() &&
           root.transform.apply(root.look.shown().bounds()).contains(rect);
}

void LayerPainter::paint(Bitmap& target, const Region& damage) {
    CGContext context(target);
    for (const CGRect& rect : damage.rects()) {
        const CGContext::SavedState saved(context);
        context.clip(rect);
        // Without this, translucent strokes would add up over those of the last frame.
        if (!hidesWhatLiesBeneath(rect))
            context.clear(rect);
        if (!steps_.empty())
            paintLayer(0, context);
    }
    // Emptied before the cache drops pictures that the steps may point to.
    steps_.clear();
    cache_.dropUnseen(damage, target.bounds());
}

void LayerPainter::paintLayer(std::size_t index, CGContext& context) {
    const Step& step = steps_[index];
    if (!context.boundingBoxOfClipPath().intersects(step.layer->extent_))
        return;
    const CGContext::SavedState saved(context);
    context.setAlpha(context.alpha() * std::min(step.look.shown().opacity(), 1.0f));
    // Strokes that overlap must be faded as one: two opaque ones at 0.5 each would cover 0.75
    // where they meet. A raster is a single picture and needs no group.
    if (context.alpha() < 1 && !step.raster && !step.look.paintsOnce())
        context.beginTransparencyLayer(step.layer->extent_);
    context.concatenate(step.transform);
    if (!step.raster)
        return paintWithShadow(index, context);
    // The first damaged rectangle that reaches the layer makes the whole picture, and the
    // following ones find it ready.
    if (std::exchange(step.raster->isStale, false))
        step.raster->bitmap = step.raster->render([&](CGContext& picture) { paintWithShadow(index, picture); });
    step.raster->draw(context);
}

void LayerPainter::paintWithShadow(std::size_t index, CGContext& context) {
    if (steps_[index].shadow)
        paintShadow(index, context);
    paintMasked(index, context);
}

void LayerPainter::paintShadow(std::size_t index, CGContext& context) {
    const Step& step = steps_[index];
    const CGShadow shadow = *step.look.shadow();
    // The silhouette is painted opaque in a bitmap of its own and then blurred into the kept
    // picture. Shadow opacity is left out of it, so a change of that needs no new blur.
    if (std::exchange(step.shadow->isStale, false)) {
        const Ref<Bitmap> silhouette = step.shadow->render([&](CGContext& picture) {
            if (step.look.castsOutlineOnly())
                step.look.fillOutline(picture, CGColor::black());
            else
                paintMasked(index, picture);
        });
        cache_.blur(*step.shadow, *silhouette, shadow);
    }
    const CGContext::SavedState saved(context);
    // Set rather than multiplied: a faded layer with a shadow is already inside a transparency
    // layer or a raster, where the alpha starts again at 1.
    context.setAlpha(step.look.shown().shadowOpacity());
    context.translateBy(shadow.offset.width, shadow.offset.height);
    step.shadow->draw(context);
}

void LayerPainter::paintMasked(std::size_t index, CGContext& context) {
    const CALayer* mask = steps_[index].layer->mask();
    const std::size_t first = index + 1;
    if (!mask)
        return paintBody(index, first, context);
    // The mask has no step when it is out of sight, and then nothing of the layer shows.
    if (first == steps_[index].end || steps_[first].layer != mask)
        return;
    const CGContext::SavedState saved(context);
    context.beginTransparencyLayer(mask->extent_);
    paintBody(index, steps_[first].end, context);
    // Keeps the body only where the mask has paint. The mask needs a transparency layer of its
    // own: stroke by stroke, each of its strokes would erase what lies under the others. Restoring
    // the saved state ends both layers.
    context.setBlendMode(CGBlendMode::destinationIn);
    context.beginTransparencyLayer();
    paintLayer(first, context);
}

void LayerPainter::paintBody(std::size_t index, std::size_t firstSublayer, CGContext& context) {
    const Step& step = steps_[index];
    step.look.paintBackground(context);
    {
        // Restored at the end of the block, so that the clip does not touch the border.
        std::optional<CGContext::SavedState> unclipped;
        if (step.look.shown().masksToBounds()) {
            unclipped.emplace(context);
            step.look.clipToOutline(context);
        }
        step.look.paintFigure(context);
        if (step.contents)
            paintContents(step, context);
        // Jumps from sibling to sibling, as `paintLayer` sees to the steps in between.
        for (std::size_t sublayer = firstSublayer; sublayer < step.end; sublayer = steps_[sublayer].end)
            paintLayer(sublayer, context);
    }
    step.look.paintBorder(context);
}

void LayerPainter::paintContents(const Step& step, CGContext& context) {
    const Picture& picture = *step.contents;
    if (!picture.bitmap)
        return;
    const CGContext::SavedState saved(context);
    // Stretches the drawing from the size it was made for to the size shown now.
    context.concatenate(CGAffineTransform::mapping(picture.whole, step.look.shown().contentsBounds()));
    if (!picture.whole.contains(picture.area))
        context.clip(picture.whole);
    picture.draw(context);
}

}  // namespace NuvriUIKit
