#pragma once

#include "platform/graphics/CGContext.h"
#include "platform/layers/CALayer.h"
#include "platform/layers/internal/LayerExtras.h"

namespace NuvriUIKit {

/// The share of a rectangle that could ever come into sight; empty if it is not finite. Sums with what lies farther out
/// would lose the precision of what lies near.
inline CGRect withinReach(const CGRect& rect) {
    constexpr CGRect reach{-1e9, -1e9, 2e9, 2e9};
    if (!rect.isFinite())
        return {};
    return reach.contains(rect) ? rect : rect.intersection(reach);
}

/// What one layer shows in the present frame, and where, in its own coordinates. Values that make no sense show
/// nothing. It holds only until the layer changes.
///
/// A commit builds one for every layer that changed, which in a long list is most of them: so the rarely set
/// properties are looked up once, and the questions that most layers answer in a glance are asked inline.
class LayerLook {
public:
    explicit LayerLook(const CALayer& layer)
        : layer_(layer), shown_(layer.shown()), rare_(shown_.extras_ ? shown_.extras_->rare : shown_.rare()) {}

    /// The layer with the values of the moment, but without sublayers, mask and delegate.
    const CALayer& shown() const { return shown_; }

    bool isVisible() const { return !shown_.isHidden() && shown_.opacity() > 0 && shown_.bounds().isFinite(); }
    bool hasContents() const { return layer_.hasContents_ && !shown_.bounds().isEmpty(); }
    bool isRasterized() const { return shown_.shouldRasterize() && rare_.rasterizationScale > 0; }

    /// Whether the layer paints no pixel twice, so that it can be faded stroke by stroke.
    bool paintsOnce() const;

    /// Without `shadowOpacity`.
    std::optional<CGShadow> shadow() const {
        if (!(rare_.shadowOpacity > 0) || !shows(rare_.shadowColor))
            return {};
        return castShadow();
    }

    /// Whether the background alone covers the bounds in one opaque colour, whatever lay there before.
    bool fillsBoundsOpaquely() const;

    /// Whether the shadow is that of the rounded bounds, whatever lies within them.
    bool castsOutlineOnly() const;

    /// The box around all that the layer and its children paint, but for its own shadow. The children's extents must
    /// be up to date.
    CGRect body() const;

    /// The box around the pixels to which something within `rect` contributes, by the shadow or by rasterising.
    CGRect spread(const CGRect& rect) const {
        if (shown_.shouldRasterize() || rare_.shadowOpacity > 0)
            return spreadByEffects(rect);
        return rect.isEmpty() ? CGRect{} : rect;
    }

    void paintBackground(CGContext& context) const;
    void paintFigure(CGContext& context) const;
    void paintBorder(CGContext& context) const;
    void fillOutline(CGContext& context, const CGColor& color) const;
    void clipToOutline(CGContext& context) const;

private:
    static bool shows(const std::optional<CGColor>& color) { return color && color->alpha > 0; }
    bool hasBackground() const { return shown_.surface_ && shows(shown_.surface_->backgroundColor); }
    bool hasBorder() const { return rare_.borderWidth > 0 && shows(rare_.borderColor); }
    bool isRounded() const {
        return shown_.surface_ && shown_.surface_->cornerRadius > 0 && !shown_.surface_->maskedCorners.isEmpty();
    }
    CGRect figureBounds() const { return withinReach(shown_.figureBounds()); }
    const CALayer* mask() const { return layer_.extras_ ? layer_.extras_->mask.get() : nullptr; }
    std::optional<CGShadow> castShadow() const;
    CGRect spreadByEffects(const CGRect& rect) const;

    const CALayer& layer_;
    const CALayer& shown_;
    const CALayer::Rare& rare_;
};

}  // namespace NuvriUIKit
