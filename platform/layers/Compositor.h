#pragma once

#include "platform/core/Callback.h"
#include "platform/graphics/Region.h"

#include <cstddef>
#include <memory>

namespace NuvriUIKit {

class Bitmap;
class CALayer;
class LayerPainter;

/// Shows a tree of layers in a bitmap, repainting only what changed. A frame is `displayLayers`, then `repaint`.
class Compositor final : public NSObject {
public:
    /// `frameNeeded` is called, from within the change, when the first thing changes after a frame. It should only
    /// schedule the next one.
    explicit Compositor(Callback<void()> frameNeeded = nullptr);
    ~Compositor() override;

    /// Fills the bitmap, with y pointing up. Add the content to it, and after that whatever lies above the content.
    /// Changes to it never animate.
    CALayer& rootLayer() const { return *root_; }

    CGSize size() const { return size_; }
    CGFloat scale() const { return scale_; }

    /// A change replaces the bitmap and damages all of it. Until the next repaint, a new size leaves the bitmap's
    /// pixels as they lie in its memory.
    void setSize(CGSize size, CGFloat scale);

    /// Clear where no layer paints.
    Bitmap& bitmap() const { return *bitmap_; }

    /// Whether a layer waits for display or something waits to be repainted.
    bool needsFrame() const;

    /// Runs `display` of the layers that are marked, in sight or not, superlayers first, and of those marked meanwhile.
    void displayLayers();

    /// Has the layers in sight draw the contents that they lack, repaints the damage and answers with it: in points,
    /// with y pointing up, on whole pixels.
    Region repaint();

    void damage(const CGRect& rect);

    /// Forgets all contents and shadows and damages everything, for when the same layers would now draw differently.
    void dropCachedPixels();

    /// How many pixels of contents, shadows and rasterised layers are kept.
    std::size_t cachedPixelCount() const;

private:
    friend CALayer;

    void requestFrame();

    Callback<void()> frameNeeded_;
    Ref<CALayer> root_;
    Ref<Bitmap> bitmap_;
    std::unique_ptr<LayerPainter> painter_;
    Region damage_;
    CGSize size_;
    CGFloat scale_ = 1;
    bool frameRequested_ = false;
    bool repainting_ = false;
};

}  // namespace NuvriUIKit
