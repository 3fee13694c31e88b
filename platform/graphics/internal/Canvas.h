#pragma once

#include "platform/graphics/CGContext.h"
#include "platform/graphics/internal/Contour.h"
#include "platform/graphics/internal/Surface.h"

#include <functional>
#include <memory>
#include <vector>

namespace NuvriUIKit {

/// Pixels with a place in device space: the context's own bitmap or a transparency layer.
class Sheet {
public:
    Sheet(Ref<Bitmap> bitmap, CGPoint origin) : bitmap_(std::move(bitmap)), origin_(origin) {}

    /// Clear pixels that cover `area`.
    explicit Sheet(const CGRect& area);

    const Bitmap& bitmap() const { return *bitmap_; }
    CGRect bounds() const;
    CairoOwner<cairo_surface_t> surface() const { return surfaceOf(*bitmap_, origin_); }

    /// Draws in device space, from Cairo's default state.
    void paint(const std::function<void(cairo_t*)>& draw);

private:
    Ref<Bitmap> bitmap_;
    CGPoint origin_;
    CairoOwner<cairo_t> cairo_;
};

/// In device space. An upright rectangle only narrows `box`.
struct Clip {
    struct Outline {
        CGPath path;
        CGPathFillRule rule;
        bool antialiases;
        std::shared_ptr<const Outline> outer;
    };

    CGRect box{};
    std::shared_ptr<const Outline> outline{};
};

struct GraphicsState {
    /// Always has an inverse.
    CGAffineTransform transform{};
    CGAffineTransform baseTransform{};
    Clip clip{};
    CGColor fillColor = CGColor::black();
    CGColor strokeColor = CGColor::black();
    CGStrokeStyle strokeStyle{};
    geometry::DashPattern dashes{};
    CGFloat alpha = 1;
    CGBlendMode blendMode = CGBlendMode::normal;
    /// In device space.
    CGShadow shadow{};
    CGFontRendering fontRendering{};
};

/// What stands behind a `CGContext`: its stacks of states and sheets, and the one road that every shape takes to the
/// pixels. All state is kept here and none in Cairo, whose errors stick, so a failed shape costs only that shape.
class Canvas {
public:
    /// Paints a shape in device space with the operator that is set, at the given opacity.
    using Painter = std::function<void(cairo_t*, CGFloat alpha)>;

    explicit Canvas(Bitmap& bitmap);

    GraphicsState& state() { return states_.back(); }
    const GraphicsState& state() const { return states_.back(); }
    const Bitmap& target() const { return layers_.back().sheet.bitmap(); }
    std::size_t depth() const { return states_.size(); }

    void save() { states_.push_back(state()); }
    void restore();

    /// Restores states and ends transparency layers down to an earlier depth.
    void unwindTo(std::size_t depth);

    void beginLayer(std::optional<CGRect> deviceBounds);
    void endLayer();

    void clip(const CGPath& devicePath, CGPathFillRule rule);

    /// Draws a shape that lies within `deviceBounds`, with its shadow.
    void draw(const CGRect& deviceBounds, const Painter& paint);

    /// Whether Cairo's operator for the blend mode also changes pixels outside the shape, unless they are clipped away.
    bool blendsBeyondShape() const;

private:
    struct Layer {
        Sheet sheet;
        /// How many states there are while nothing has been saved inside the layer.
        std::size_t depth;
    };

    void drawShadow(const CGRect& deviceBounds, const Painter& paint);
    void composite(const CGRect& deviceBounds, const Painter& paint);

    std::vector<GraphicsState> states_;
    std::vector<Layer> layers_;
};

Canvas& canvasOf(CGContext& context);

/// Makes a finite path Cairo's current one.
void setPath(cairo_t* cairo, const CGPath& path, CGPathFillRule rule = CGPathFillRule::winding);
void clipToRect(cairo_t* cairo, const CGRect& rect);

}  // namespace NuvriUIKit
