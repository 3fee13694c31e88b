#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CGColor.h"
#include "platform/graphics/CGPath.h"

#include <memory>
#include <optional>
#include <span>

namespace NuvriUIKit {

class Canvas;
class Region;
struct CGGradient;

/// How what is drawn combines with what is there. A mode changes only the pixels that the drawn shape covers.
enum class CGBlendMode : std::uint8_t {
    normal,
    multiply,
    clear,
    copy,
    sourceIn,
    sourceOut,
    sourceAtop,
    destinationOver,
    destinationIn,
    destinationOut,
};

struct CGShadow {
    CGSize offset{};
    /// Twice the standard deviation of the Gaussian.
    CGFloat blur{};
    CGColor color{};

    /// The box that the shadow of a shape within `bounds` can reach.
    CGRect extent(const CGRect& bounds) const;

    bool operator==(const CGShadow&) const = default;
};

/// How text is turned into pixels.
struct CGFontRendering {
    bool antialiases = true;
    bool smoothsFonts = true;
    bool subpixelPositionsFonts = true;

    bool operator==(const CGFontRendering&) const = default;
};

/// Draws into a bitmap, in points, with the origin at the bottom left and y pointing up. A shape with a value that is
/// not finite is skipped, and after a transform without an inverse nothing is drawn until the state is restored.
/// The smoothing of a curved edge can differ by a few levels with the clip that cuts through the shape.
class CGContext {
public:
    /// Saves the graphics state for as long as it lives, and also undoes saves that were left open meanwhile.
    class SavedState {
    public:
        explicit SavedState(CGContext& context);
        SavedState(const SavedState&) = delete;
        SavedState& operator=(const SavedState&) = delete;
        ~SavedState();

    private:
        CGContext& context_;
        std::size_t depth_;
    };

    /// Keeps the bitmap alive. Its pixels are up to date after every call outside a transparency layer.
    explicit CGContext(Bitmap& bitmap);
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;
    ~CGContext();

    /// Lasts until a `SavedState` that was made before it ends.
    void saveGState();

    /// From user space to the bitmap's pixels, whose rows count downwards.
    CGAffineTransform userSpaceToDeviceSpaceTransform() const;

    /// How many pixels one unit of user space spans, along the axis where it spans more.
    CGFloat deviceScale() const;

    void concatenate(const CGAffineTransform& transform);
    void translateBy(CGFloat x, CGFloat y) { concatenate(CGAffineTransform::translation(x, y)); }
    void scaleBy(CGFloat x, CGFloat y) { concatenate(CGAffineTransform::scale(x, y)); }

    /// Makes the present user space the base space, in which shadows are measured. At first that is the bitmap's.
    void resetBaseSpace();

    CGColor fillColor() const;
    void setFillColor(const CGColor& color);
    void setStrokeColor(const CGColor& color);
    void setStrokeStyle(const CGStrokeStyle& style);
    void setLineWidth(CGFloat width);
    void setLineJoin(CGLineJoin join);

    /// A pattern that cannot be followed (empty, negative, summing to zero) draws solid lines.
    void setLineDash(CGFloat phase, std::span<const CGFloat> lengths);

    CGFloat alpha() const;
    void setAlpha(CGFloat alpha);
    CGBlendMode blendMode() const;
    void setBlendMode(CGBlendMode mode);

    /// Offset and blur are in base space, whatever the transform. A shape outside the clip still casts its shadow.
    void setShadow(const CGShadow& shadow);

    /// Whether the edges of shapes and of text are smooth.
    void setShouldAntialias(bool antialiases);
    void setShouldSmoothFonts(bool smooths);
    void setShouldSubpixelPositionFonts(bool positions);
    CGFontRendering fontRendering() const;

    void fill(const CGRect& rect);
    void fill(const CGPath& path, CGPathFillRule rule = CGPathFillRule::winding);
    void stroke(const CGPath& path);
    void clear(const CGRect& rect);
    void clip(const CGRect& rect);
    void clip(const Region& region);
    void clip(const CGPath& path, CGPathFillRule rule = CGPathFillRule::winding);

    /// In user space; empty when nothing can be drawn.
    CGRect boundingBoxOfClipPath() const;

    /// Collects drawing on a clear sheet, no larger than `bounds`, and at the end draws the sheet as one shape with the
    /// alpha, shadow, blend mode and clip that held at the beginning. Inside, these four start afresh. The end restores
    /// the graphics state.
    void beginTransparencyLayer(std::optional<CGRect> bounds = {});
    void endTransparencyLayer();

    /// Gradients fill the clip; the first and last colours go on beyond the ends. One with no extent draws nothing.
    void drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end);
    void drawRadialGradient(const CGGradient& gradient, CGPoint center, CGSize radii);

    /// Stretches the bitmap over `rect`, with its top row at the maximum y.
    void draw(const Bitmap& bitmap, const CGRect& rect);

    /// Draws `part` as the piece at `offset` of a bitmap of `whole` pixels that is stretched over `rect`, exactly as
    /// that bitmap would show if it were clear around the part.
    void draw(const Bitmap& part, PixelPoint offset, PixelSize whole, const CGRect& rect);

private:
    friend Canvas& canvasOf(CGContext& context);

    std::unique_ptr<Canvas> canvas_;
};

}  // namespace NuvriUIKit
