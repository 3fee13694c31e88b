/*
 * Draws an outline around a view's own mask shape in a separate layer. Placing the ring stores the
 * view and its mask rectangle in window coordinates and marks the layer for display; the later
 * draw call renders the mask from them. The view is held weakly, so a draw after its release
 * paints nothing.
 */
#include "platform/views/internal/FocusRing.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/layers/CATransaction.h"
#include "platform/views/NSView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NuvriUIKit {
namespace {

constexpr CGFloat ringWidth = 3;
constexpr int directions = 24;

CGRect clippedByAncestors(CGRect rectInWindow, const NSView& view) {
    for (const NSView* ancestor = view.superview(); ancestor; ancestor = ancestor->superview())
        if (ancestor->layer().masksToBounds())
            rectInWindow = rectInWindow.intersection(ancestor->convertTo(ancestor->bounds(), nullptr));
    return rectInWindow;
}

Ref<Bitmap> maskOf(NSView& view, const CGRect& areaInWindow, CGFloat scale) {
    auto mask = make<Bitmap>(areaInWindow.size, scale);
    CGContext context(*mask);
    const CGPoint origin = view.convertTo(CGPoint{}, nullptr) - areaInWindow.origin;
    context.translateBy(origin.x, origin.y);
    context.scaleBy(1, view.isFlipped() ? -1 : 1);
    context.setFillColor(CGColor::black());
    const NSGraphicsContext current(context, view.isFlipped());
    view.drawFocusRingMask();
    return mask;
}

}  // namespace

FocusRing::FocusRing() : layer_(make<CALayer>()) {
    layer_->setDelegate(this);
    layer_->setHidden(true);
}

FocusRing::~FocusRing() {
    // The layer is reference-counted and may outlive this object, so it must not keep the pointer.
    layer_->setDelegate(nullptr);
}

void FocusRing::surround(NSView* view) {
    const CGRect mask = view ? view->convertTo(view->focusRingMaskBounds(), nullptr) : CGRect{};
    // A null view gives an empty mask, so it is never dereferenced here.
    const CGRect area = mask.isEmpty() ? CGRect{} : clippedByAncestors(mask.insetBy(-ringWidth, -ringWidth), *view);
    // The frame is compared too, since an ancestor's clipping can change while the mask stays put.
    if (view_ == view && mask == maskInWindow_ && area.integral() == layer_->frame())
        return;
    view_ = view;
    maskInWindow_ = mask;

    const CATransaction::WithoutActions atOnce;
    layer_->setHidden(area.isEmpty());
    layer_->setFrame(area.integral());
    layer_->setNeedsDisplay();
}

void FocusRing::viewDidChange(const NSView& view) {
    if (view_ == &view)
        layer_->setNeedsDisplay();
}

// The ring is the mask pushed outwards in every direction, less the mask itself.
void FocusRing::drawLayer(CALayer& layer, CGContext& context) {
    const Ref view = view_.lock();
    if (!view)
        return;
    const CGRect area = maskInWindow_.integral();
    const Ref<Bitmap> mask = maskOf(*view, area, context.deviceScale());
    if (std::ranges::all_of(mask->pixels(), [](std::uint32_t pixel) { return pixel == 0; }))
        return;

    // The layer may be clipped but the mask is not. Unclipped, a mask at x 10 has its layer at 7
    // and is drawn at 3.
    const CGRect place{area.origin - layer.frame().origin, mask->size()};
    // The group confines the erasing and tinting below to the ring's own pixels.
    context.beginTransparencyLayer();
    for (int direction = 0; direction < directions; ++direction) {
        // 24 copies, 15 degrees apart, each moved 3 points outwards.
        const CGFloat angle = 2 * std::numbers::pi * direction / directions;
        context.draw(*mask, place.offsetBy(ringWidth * std::cos(angle), ringWidth * std::sin(angle)));
    }
    context.setBlendMode(CGBlendMode::destinationOut);
    context.draw(*mask, place);
    // Colours only where ring pixels remain, keeping their soft edges.
    context.setBlendMode(CGBlendMode::sourceIn);
    context.setFillColor(NSColor::keyboardFocusIndicatorColor()->cgColor());
    context.fill(layer.bounds());
    context.endTransparencyLayer();
}

}  // namespace NuvriUIKit
