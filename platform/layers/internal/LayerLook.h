#pragma once

#include "platform/graphics/CGContext.h"
#include "platform/layers/CALayer.h"

namespace NuvriUIKit {

/// What one layer shows in the present frame, and where, in its own coordinates. Values that make no sense show
/// nothing. It holds only until the layer changes.
class LayerLook {
public:
    explicit LayerLook(const CALayer& layer) : layer_(layer), shown_(layer.shown()) {}

    /// The layer with the values of the moment, but without sublayers, mask and delegate.
    const CALayer& shown() const { return shown_; }

    bool isVisible() const { return !shown_.isHidden() && shown_.opacity() > 0 && shown_.bounds().isFinite(); }
    bool hasContents() const { return layer_.hasContents_ && !shown_.bounds().isEmpty(); }
    bool isRasterized() const { return shown_.shouldRasterize() && shown_.rasterizationScale() > 0; }

    /// Whether the layer paints no pixel twice, so that it can be faded stroke by stroke.
    bool paintsOnce() const;

    /// Without `shadowOpacity`.
    std::optional<CGShadow> shadow() const;

    /// Whether the background alone covers the bounds in one opaque colour, whatever lay there before.
    bool fillsBoundsOpaquely() const;

    /// Whether the shadow is that of the rounded bounds, whatever lies within them.
    bool castsOutlineOnly() const;

    /// The box around all that the layer and its children paint, but for its own shadow. The children's extents must
    /// be up to date.
    CGRect body() const;

    /// The box around the pixels to which something within `rect` contributes, by the shadow or by rasterising.
    CGRect spread(const CGRect& rect) const;

    void paintBackground(CGContext& context) const;
    void paintFigure(CGContext& context) const;
    void paintBorder(CGContext& context) const;
    void fillOutline(CGContext& context, const CGColor& color) const;
    void clipToOutline(CGContext& context) const;

private:
    bool hasBackground() const;
    bool hasBorder() const;
    bool isRounded() const { return shown_.cornerRadius() > 0 && !shown_.maskedCorners().isEmpty(); }
    CGRect figureBounds() const;

    const CALayer& layer_;
    const CALayer& shown_;
};

/// The share of a rectangle that could ever come into sight; empty if it is not finite. Sums with what lies farther out
/// would lose the precision of what lies near.
CGRect withinReach(const CGRect& rect);

}  // namespace NuvriUIKit
