#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/Region.h"

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>

namespace NuvriUIKit {

class CALayer;

/// Pixels kept for a layer, in the layer's own coordinates.
struct Picture {
    /// What was drawn, or is about to be, and the whole of which that is a part.
    CGRect area;
    CGRect whole;

    /// None when the drawing left no mark. A shadow's bitmap reaches beyond `area`, by the same margin on every side.
    Ref<Bitmap> bitmap;

    /// When the bitmap holds only the marked part of what was drawn: where that part begins, and the size of the whole.
    PixelPoint partOffset;
    std::optional<PixelSize> wholeSize;
    CGFloat scale = 1;
    bool isFlipped = false;
    bool isStale = true;
    bool wasDrawn = false;

    /// Equal for shadows that look alike.
    std::size_t fingerprint = 0;

    /// Where and in which pass the picture was last in sight.
    CGRect place;
    unsigned pass = 0;

    /// Chooses the area so that it holds all of `newWhole` that is `visible`, and turns stale if that is a change. With
    /// `keepsPixels`, the drawing is known to be the same in the new whole as in the old one: a picture of all of
    /// both, on one grid of pixels, then stays as it is.
    void cover(const CGRect& newWhole, const CGRect& visible, CGFloat wantedScale, bool keepsPixels = false);

    /// The size of a bitmap of the area.
    PixelSize pixelSize() const;

    /// Moves the right edge of the area, keeping the pixels, when they stay on their grid and fit.
    bool reframe(const CGRect& newArea, CGFloat newScale);

    /// A new bitmap of what `paint` draws in the area.
    Ref<Bitmap> render(const std::function<void(CGContext&)>& paint) const;

    /// Draws the same into a clear bitmap of `pixelSize()` and `scale`.
    void render(Bitmap& bitmap, const std::function<void(CGContext&)>& paint) const;

    void draw(CGContext& context) const;
};

/// The pictures of the layers in sight. A layer serves only as a key, and may be long gone.
class PictureCache {
public:
    enum class Kind { contents, shadow, raster };

    void beginPass() { ++pass_; }

    /// The picture, new if need be, which in this pass shows at `place` in the compositor.
    Picture& use(const CALayer& layer, Kind kind, const CGRect& place);
    Picture* find(const CALayer& layer, Kind kind);

    /// Turns a silhouette into the shadow's bitmap, unless a like shadow is at hand.
    void blur(Picture& picture, Bitmap& silhouette, const CGShadow& shadow) const;

    /// Drops the pictures that this pass did not meet although it went over their place.
    void dropUnseen(const Region& damage, const CGRect& sight);
    void clear() { pictures_ = {}; }
    std::size_t pixelCount() const;

private:
    using Pictures = std::unordered_map<const CALayer*, Picture>;

    std::array<Pictures, 3> pictures_;
    unsigned pass_ = 0;
};

}  // namespace NuvriUIKit
