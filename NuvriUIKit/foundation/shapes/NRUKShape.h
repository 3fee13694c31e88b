#pragma once

#include "NuvriUIKit/style/values/NRUKLineStyle.h"
#include "platform/core/Callback.h"
#include "platform/layers/CATransform3D.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace NuvriUIKit {

class NRUKShapeLayer;

enum class NRUKFillRule : std::uint8_t { evenOdd, nonZero };

/// Drives one shape layer. Its geometry is given as functions, which run whenever the layer displays at a new size or
/// with a new setting, and its dash pattern is fitted to the length of its path.
///
/// A shape that outlives its layer acts on nothing, and reads as a new layer would.
class NRUKShape final : public NSObject {
public:
    template <class Value> using Computable = Callback<Value(NRUKShape&)>;

    /// The lengths of dashes and spaces in turn.
    using Pattern = std::vector<CGFloat>;

    struct Stroke {
        Ref<NSColor> color{};
        CGFloat width{};
        CGLineCap cap = CGLineCap::butt;
        CGLineJoin join = CGLineJoin::miter;
        std::optional<Pattern> pattern{};
        CGFloat phase{};
    };

    using Shadow = NRUKLineStyle::Shadow;

    /// The line that a pattern is to fit, and what may give.
    struct PatternFit {
        CGLineCap lineCap = CGLineCap::butt;
        NRUKLinePatternModification modification = NRUKLinePatternModification::resizeSpaceBetweenPatterns;
        /// The most repetitions allowed.
        std::optional<int> count{};
        bool pathLoops{};
        CGFloat lineWidth{};
        CGFloat pathLength{};
    };

    /// Takes the layer's fill away and makes it resize with its superlayer. Shape layers make their own shapes.
    explicit NRUKShape(NRUKShapeLayer& layer);

    NRUKShapeLayer* layer() const { return layer_.get(); }

    /// The layer's bounds at the last recomputation, for the functions below to go by.
    CGRect bounds() const { return bounds_; }

    /// The bounds of the layer's superlayer; zero without one.
    CGRect containerBounds() const;

    /// Runs at every display, ahead of the others.
    const Computable<CGRect>& frame() const { return frame_; }
    void setFrame(Computable<CGRect> frame);

    const Computable<CGFloat>& cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(Computable<CGFloat> cornerRadius);

    /// An answer of none leaves the layer's path and dashes as they are.
    const Computable<std::optional<CGPath>>& path() const { return path_; }
    void setPath(Computable<std::optional<CGPath>> path);

    /// Without it, the line pattern is used as it is.
    const Computable<CGFloat>& pathLength() const { return pathLength_; }
    void setPathLength(Computable<CGFloat> pathLength);

    const std::optional<Pattern>& linePattern() const { return linePattern_; }
    void setLinePattern(std::optional<Pattern> pattern);
    NRUKLinePatternModification linePatternModification() const { return linePatternModification_; }
    void setLinePatternModification(NRUKLinePatternModification modification);
    std::optional<int> linePatternCount() const { return linePatternCount_; }
    void setLinePatternCount(std::optional<int> count);
    bool pathLoops() const { return pathLoops_; }
    void setPathLoops(bool loops);

    /// The line pattern, fitted to the path and the stroke as they are now.
    std::optional<Pattern> adjustedLinePattern();

    /// Stretches `pattern` so that whole repetitions fill the line, or gives it back when not even one fits. A lone
    /// repetition on an open line is followed by an infinite space.
    static Pattern correctedLinePattern(const Pattern& pattern, const PatternFit& fit);

    /// For when something that the functions read has changed, such as the line width.
    void setNeedsUpdateComputables();

    /// Brings the layer up to date with the functions, never with animation.
    void updateComputables();

    /// The layer is kept as a picture at this scale, if there is one.
    std::optional<CGFloat> rasterizationScale() const { return rasterizationScale_; }
    void setRasterizationScale(std::optional<CGFloat> scale);

    /// The shape whose layer masks this shape's layer.
    NRUKShape* mask() const { return mask_.get(); }
    void setMask(Ref<NRUKShape> mask);

    /// The layer's own properties. Setting one recomputes nothing, and a colour is fixed at its present value.
    CGFloat lineWidth() const;
    void setLineWidth(CGFloat width);
    CGLineCap lineCap() const;
    void setLineCap(CGLineCap cap);
    CGLineJoin lineJoin() const;
    void setLineJoin(CGLineJoin join);
    CGFloat miterLimit() const;
    void setMiterLimit(CGFloat limit);
    CGFloat linePhase() const;
    void setLinePhase(CGFloat phase);
    Ref<NSColor> strokeColor() const;
    void setStrokeColor(const Ref<NSColor>& color);
    CGFloat strokeStart() const;
    void setStrokeStart(CGFloat start);
    CGFloat strokeEnd() const;
    void setStrokeEnd(CGFloat end);
    Ref<NSColor> fillColor() const;
    void setFillColor(const Ref<NSColor>& color);
    CGPathFillRule fillRule() const;
    void setFillRule(CGPathFillRule rule);
    Ref<NSColor> backgroundColor() const;
    void setBackgroundColor(const Ref<NSColor>& color);
    CGFloat borderWidth() const;
    void setBorderWidth(CGFloat width);
    Ref<NSColor> borderColor() const;
    void setBorderColor(const Ref<NSColor>& color);
    Ref<NSColor> shadowColor() const;
    void setShadowColor(const Ref<NSColor>& color);
    CGFloat shadowRadius() const;
    void setShadowRadius(CGFloat radius);
    CGSize shadowOffset() const;
    void setShadowOffset(CGSize offset);
    CGFloat shadowOpacity() const;
    void setShadowOpacity(CGFloat opacity);
    CGFloat opacity() const;
    void setOpacity(CGFloat opacity);
    CATransform3D transform() const;
    void setTransform(const CATransform3D& transform);

    void setStroke(Stroke stroke);
    void setShadow(const Shadow& shadow);
    void setBorder(const Ref<NSColor>& color, CGFloat width);

    /// The style's stroke, with mitred joins; `apply` takes its shadow too.
    void applyStrokeFromStyle(const NRUKLineStyle& style);
    void apply(const NRUKLineStyle& style);

    /// What is on screen: the value of the moment while the property animates, and otherwise the layer's.
    CGFloat presentedStrokeStart() const;
    CGFloat presentedStrokeEnd() const;
    CGRect presentedBounds() const;
    std::optional<CGPath> presentedPath() const;
    CGFloat presentedWidth() const;
    std::optional<Pattern> presentedPattern() const;
    CGFloat presentedPhase() const;

    /// Shows `color` behind the shape at once, then fades back over half a second.
    void flashBackground(const Ref<NSColor>& color);

private:
    Ref<NRUKShapeLayer> layerOrStandIn() const;
    template <class Value> void changeSetting(Value& setting, Value value);
    void endFlash();

    Weak<NRUKShapeLayer> layer_;
    Ref<NRUKShape> mask_;
    Computable<CGRect> frame_;
    Computable<CGFloat> cornerRadius_;
    Computable<std::optional<CGPath>> path_;
    Computable<CGFloat> pathLength_;
    CGRect bounds_;
    std::optional<Pattern> linePattern_;
    std::optional<CGFloat> rasterizationScale_;
    std::optional<CGColor> backgroundBeforeFlash_;
    std::optional<int> linePatternCount_;
    NRUKLinePatternModification linePatternModification_ = NRUKLinePatternModification::resizeSpaceBetweenPatterns;
    bool pathLoops_ = false;
    bool needsUpdateComputable_ = true;
};

}  // namespace NuvriUIKit
