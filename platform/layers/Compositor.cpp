#include "platform/layers/Compositor.h"

#include "platform/layers/internal/DamageCollector.h"
#include "platform/layers/internal/LayerExtras.h"
#include "platform/layers/internal/LayerPainter.h"

#include <cmath>

namespace NuvriUIKit {
namespace {

// Layers that keep marking one another are left for the next frame.
constexpr int mostPasses = 8;

// A rectangle that misses the pixel grid by a rounding error does not damage the next row of pixels.
constexpr CGFloat roundingError = 1e-6;

}  // namespace

Compositor::Compositor(Callback<void()> frameNeeded)
    : frameNeeded_(std::move(frameNeeded)), root_(make<CALayer>()), bitmap_(make<Bitmap>(CGSize{})),
      painter_(std::make_unique<LayerPainter>()) {
    DamageCollector::commit(*root_);
    root_->extras().compositor = this;
}

Compositor::~Compositor() {
    root_->extras().compositor = nullptr;
}

void Compositor::setSize(CGSize size, CGFloat scale) {
    scale = scale > 0 && std::isfinite(scale) ? scale : 1;
    if (size == size_ && scale == scale_)
        return;
    size_ = size;
    const bool rescales = std::exchange(scale_, scale) != scale;
    if (rescales)
        painter_->cache().clear();
    // A new size comes within a frame, which paints every pixel before any is shown; a new scale may be shown first.
    bitmap_->reshape(size, scale, rescales ? ReshapedPixels::clear : ReshapedPixels::asTheyLie);
    damage_.clear();
    root_->setFrame({{}, bitmap_->isEmpty() ? CGSize{} : size});
    damage(bitmap_->bounds());
}

bool Compositor::needsFrame() const {
    return root_->treeNeedsDisplay_ || root_->needsCommit_ || !damage_.isEmpty();
}

void Compositor::requestFrame() {
    if (!std::exchange(frameRequested_, true))
        frameNeeded_();
}

void Compositor::displayLayers() {
    const Ref keep = this;
    frameRequested_ = true;
    for (int pass = 0; pass < mostPasses && root_->treeNeedsDisplay_; ++pass)
        root_->displayTree();
    frameRequested_ = false;
}

Region Compositor::repaint() {
    if (repainting_)
        return {};
    const Ref keep = this;
    repainting_ = frameRequested_ = true;
    for (int pass = 1;; ++pass) {
        for (const CGRect& rect : DamageCollector::commit(*root_))
            damage(rect);
        painter_->plan(*root_, *bitmap_, damage_);
        if (pass == mostPasses || !painter_->drawMissingContents())
            break;
    }
    Region repainted = std::exchange(damage_, {});
    painter_->paint(*bitmap_, repainted);

    repainting_ = frameRequested_ = false;
    if (needsFrame())
        requestFrame();
    return repainted;
}

void Compositor::damage(const CGRect& rect) {
    const CGRect inSight = withinReach(rect).intersection(bitmap_->bounds());
    if (inSight.isEmpty())
        return;
    damage_.add(inSight.insetBy(roundingError, roundingError).integral(scale_));
    requestFrame();
}

void Compositor::dropCachedPixels() {
    painter_->cache().clear();
    damage(bitmap_->bounds());
}

std::size_t Compositor::cachedPixelCount() const {
    return painter_->cache().pixelCount();
}

}  // namespace NuvriUIKit
