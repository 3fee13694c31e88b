/*
 * Works out how far a layer's painting reaches and paints the strokes that are its own:
 * background, figure and border. `body` gathers what the layer and its children paint, and
 * `spreadByEffects` widens that by shadow and rasterising. Damage and planning both rest on these
 * boxes, so one that is too small would leave pixels out of date.
 */
#include "platform/layers/internal/LayerLook.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

constexpr CGFloat largestShadowRadius = 256;

// A cached picture is snapped to its own pixels and then filtered, and each step can move an edge by one of them.
constexpr CGFloat pictureBleed = 2;

}  // namespace

bool LayerLook::paintsOnce() const {
    if (shadow())
        return false;
    // Each flag adds 0 or 1: a background and one sublayer make 2, so they must be faded as a
    // group. A masked layer is painted in a transparency layer anyway, which takes the fade as a
    // whole.
    const auto strokes = layer_.sublayers().size() + hasBackground() + hasContents() + hasBorder();
    return mask() || (strokes <= 1 && figureBounds().isEmpty());
}

// An infinite or NaN part makes the sum not finite, and then there is no shadow. The blur is twice
// the radius: 3 gives 6, and 512 is the most. `shadow` has already checked that there is a colour.
std::optional<CGShadow> LayerLook::castShadow() const {
    const CGSize offset = rare_.shadowOffset;
    if (!std::isfinite(offset.width + offset.height + rare_.shadowRadius))
        return {};
    return CGShadow{offset, 2 * std::clamp(rare_.shadowRadius, 0.0, largestShadowRadius), *rare_.shadowColor};
}

bool LayerLook::fillsBoundsOpaquely() const {
    return hasBackground() && shown_.surface_->backgroundColor->alpha >= 1 && shown_.opacity() >= 1 && !isRounded() &&
           !mask() && shown_.bounds().isFinite();
}

bool LayerLook::castsOutlineOnly() const {
    return shown_.masksToBounds() && hasBackground() && shown_.surface_->backgroundColor->alpha >= 1 && !mask();
}

CGRect LayerLook::body() const {
    CGRect body = figureBounds();
    for (const auto& sublayer : layer_.sublayers())
        body = body.union_(sublayer->extent_);
    if (hasContents())
        body = body.union_(withinReach(shown_.contentsBounds()));
    if (shown_.masksToBounds())
        body = body.intersection(shown_.bounds());
    // Added after the clip, as the background and border lie outside what `paintBody` clips.
    if (hasBackground() || hasBorder())
        body = body.union_(withinReach(shown_.bounds()));
    return mask() ? body.intersection(mask()->extent_) : body;
}

CGRect LayerLook::spreadByEffects(const CGRect& rect) const {
    if (rect.isEmpty())
        return {};
    CGRect result = rect;
    if (const auto cast = shadow())
        result = result.union_(withinReach(cast->extent(rect)).insetBy(-pictureBleed, -pictureBleed));
    // Comes after the shadow, because the rasterised picture holds the shadow too. The bleed is in
    // picture pixels: at a scale of 0.5, two of them are 4 points.
    if (isRasterized()) {
        const CGFloat bleed = pictureBleed / rare_.rasterizationScale;
        result = result.insetBy(-bleed, -bleed);
    }
    return result;
}

void LayerLook::paintBackground(CGContext& context) const {
    if (hasBackground())
        fillOutline(context, *shown_.surface_->backgroundColor);
}

void LayerLook::paintFigure(CGContext& context) const {
    if (figureBounds().isEmpty())
        return;
    const CGContext::SavedState saved(context);
    shown_.paintFigure(context);
}

void LayerLook::paintBorder(CGContext& context) const {
    if (!hasBorder())
        return;
    // Even-odd filling leaves the inner outline open. Without room for one, as with a width of 2
    // in a box of 10 by 4, the whole outline is filled.
    CGPath ring = shown_.outline();
    if (2 * rare_.borderWidth < std::min(shown_.bounds().width(), shown_.bounds().height()))
        ring.addPath(shown_.outline(rare_.borderWidth));
    context.setFillColor(*rare_.borderColor);
    context.fill(ring, CGPathFillRule::evenOdd);
}

void LayerLook::fillOutline(CGContext& context, const CGColor& color) const {
    context.setFillColor(color);
    if (isRounded())
        context.fill(shown_.outline());
    else
        context.fill(shown_.bounds());
}

void LayerLook::clipToOutline(CGContext& context) const {
    if (isRounded())
        context.clip(shown_.outline());
    else
        context.clip(shown_.bounds());
}

}  // namespace NuvriUIKit
