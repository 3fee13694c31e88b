#pragma once

#include "platform/layers/internal/LayerLook.h"
#include "platform/layers/internal/PictureCache.h"

#include <vector>

namespace NuvriUIKit {

/// Repaints the damaged share of a committed tree. Drawing contents calls out, and anything may happen meanwhile; so
/// that comes first, apart from the painting, which runs on a plan and calls no one.
class LayerPainter {
public:
    /// Lists the layers that show in the damage. The plan holds until a layer changes or the cache is cleared.
    void plan(CALayer& root, const Bitmap& target, const Region& damage);

    /// Draws the contents that the plan lacks, which voids it. False when there were none.
    bool drawMissingContents();

    /// Follows the plan, then lets go of the pictures that have left sight.
    void paint(Bitmap& target, const Region& damage);

    PictureCache& cache() { return cache_; }

private:
    /// A layer of the plan. The steps of its mask and sublayers follow it, up to `end`.
    struct Step {
        CALayer* layer;
        LayerLook look;
        CGAffineTransform transform;
        Picture* contents = nullptr;
        Picture* shadow = nullptr;
        Picture* raster = nullptr;
        std::size_t end = 0;
    };

    /// What a layer's children need to know of it and its ancestors.
    struct Surroundings {
        CGAffineTransform toTarget;
        CGRect visible;
        bool isFlipped = false;

        /// None while all that is visible is wanted, for a picture.
        const Region* damage = nullptr;
    };

    void planLayer(CALayer& layer, const Surroundings& outer);
    void planEffects(Step& step, Surroundings& around);
    void planContents(Step& step, const Surroundings& around);
    void drawContents(CALayer& layer);
    Ref<Bitmap> clearBitmap(PixelSize size, CGFloat scale);
    bool hidesWhatLiesBeneath(const CGRect& rect) const;

    void paintLayer(std::size_t index, CGContext& context);
    void paintWithShadow(std::size_t index, CGContext& context);
    void paintShadow(std::size_t index, CGContext& context);
    void paintMasked(std::size_t index, CGContext& context);
    void paintBody(std::size_t index, std::size_t firstSublayer, CGContext& context);
    static void paintContents(const Step& step, CGContext& context);

    PictureCache cache_;
    /// Clear, for the next contents to be drawn. Most of what a layer draws is clear, and clearing that part alone
    /// costs less than clearing a new bitmap in full.
    Ref<Bitmap> spare_;
    std::vector<Step> steps_;
    CGFloat scale_ = 1;
};

}  // namespace NuvriUIKit
