#pragma once

#include "platform/core/MarkedLinks.h"
#include "platform/layers/Autoresizing.h"
#include "platform/layers/CAValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

class CABasicAnimation;
class CALayer;
class CGContext;
struct LayerProperty;

enum class CACorner : std::uint8_t {
    layerMinXMinYCorner = 1,
    layerMaxXMinYCorner = 2,
    layerMinXMaxYCorner = 4,
    layerMaxXMaxYCorner = 8,
};
using CACornerMask = OptionSet<CACorner>;

/// Supplies a layer's look. The layer does not own its delegate, which keeps itself alive while it calls out.
class CALayerDelegate {
public:
    virtual ~CALayerDelegate() = default;

    /// The layer was marked for display: the time to bring its properties up to date.
    virtual void displayLayer(CALayer&) {}

    /// Whether `drawLayer` has anything to draw. Asked after each `displayLayer`.
    virtual bool layerDraws(const CALayer&) const { return true; }

    /// Draws the layer's contents in its own coordinates. The clip tells how much of a large layer is wanted.
    virtual void drawLayer(CALayer&, CGContext&) {}

    /// Whether the change that is about to be made to a property may animate.
    virtual bool layerShouldAnimate(const CALayer&, std::string_view /*key*/) const { return true; }
};

/// A rectangle in the tree that a `Compositor` shows. From back to front it paints its shadow, background, contents,
/// sublayers and border.
///
/// A change to a property with a key animates as `action` says, but only once the layer has been through a frame of a
/// compositor, in sight or not: a new layer appears as it is. A change that does not animate ends the property's
/// animation.
class CALayer : public NSObject {
public:
    CALayer();

    /// Takes the properties of `layer`, but not its place in the tree, its delegate or its animations.
    explicit CALayer(const CALayer& layer);
    ~CALayer() override;

    CALayerDelegate* delegate() const { return delegate_; }
    void setDelegate(CALayerDelegate* delegate) { delegate_ = delegate; }

    /// For a mask, the layer that it masks.
    CALayer* superlayer() const { return superlayer_; }
    const std::vector<Ref<CALayer>>& sublayers() const { return sublayers_; }

    /// These first take the layer from where it was, and refuse this layer and its ancestors. An index past the end
    /// stands for the end.
    void addSublayer(Ref<CALayer> layer);
    void insertSublayer(Ref<CALayer> layer, std::size_t index);
    void setSublayers(std::vector<Ref<CALayer>> layers);
    void removeFromSuperlayer();

    /// Placed like a sublayer, it lets this layer show as far as it is opaque itself.
    CALayer* mask() const;
    void setMask(Ref<CALayer> mask);

    /// Where the bounds lie in the superlayer, before `transform` is applied.
    CGRect frame() const;
    void setFrame(const CGRect& frame);

    /// Sets the frame, but a layer that is on its way to its position goes on: the rest of the way moves with it.
    void adjustFrame(const CGRect& frame);

    /// The origin scrolls the contents and sublayers. A new size autoresizes the sublayers and the mask.
    const CGRect& bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);

    /// Where the anchor point lies in the superlayer.
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position);

    /// In fractions of the frame; the centre unless set.
    CGPoint anchorPoint() const;
    void setAnchorPoint(CGPoint point);

    /// Applied about the anchor point, along the axes of the superlayer.
    const CATransform3D& transform() const;
    void setTransform(const CATransform3D& transform);

    /// Whether y runs the other way in this layer, and so in its sublayers, than in its superlayer.
    bool isGeometryFlipped() const { return geometryFlipped_; }
    void setGeometryFlipped(bool flipped);

    /// From this layer's coordinates to those of its superlayer.
    CGAffineTransform transformToSuperlayer() const;

    CAAutoresizingMask autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(CAAutoresizingMask mask);

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);

    /// Fades the layer, its sublayers and its shadow as one picture.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);

    /// Whether contents and sublayers are cut to the rounded bounds. The layer's own shadow never is.
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);

    const std::optional<CGColor>& backgroundColor() const;
    void setBackgroundColor(const std::optional<CGColor>& color);

    CGFloat cornerRadius() const;
    void setCornerRadius(CGFloat radius);

    /// The corners that are rounded; all four unless set.
    CACornerMask maskedCorners() const;
    void setMaskedCorners(CACornerMask corners);

    /// The border lies inside the bounds, and is black unless set.
    const std::optional<CGColor>& borderColor() const;
    void setBorderColor(const std::optional<CGColor>& color);
    CGFloat borderWidth() const;
    void setBorderWidth(CGFloat width);

    /// The shadow is cast by all that the layer and its sublayers show. It starts black, with opacity 0.
    const std::optional<CGColor>& shadowColor() const;
    void setShadowColor(const std::optional<CGColor>& color);
    float shadowOpacity() const;
    void setShadowOpacity(float opacity);

    /// In the layer's own coordinates; (0, -3) unless set.
    CGSize shadowOffset() const;
    void setShadowOffset(CGSize offset);

    /// The standard deviation of the blur; 3 unless set.
    CGFloat shadowRadius() const;
    void setShadowRadius(CGFloat radius);

    /// Whether the layer and its sublayers are kept as one picture, of `rasterizationScale` pixels to the point.
    bool shouldRasterize() const { return shouldRasterize_; }
    void setShouldRasterize(bool rasterizes);
    CGFloat rasterizationScale() const;
    void setRasterizationScale(CGFloat scale);

    /// Asks for `display` in the next frame. Asking from within `display` has no effect.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    void displayIfNeeded();

    bool needsDisplayOnBoundsChange() const { return needsDisplayOnBoundsChange_; }
    void setNeedsDisplayOnBoundsChange(bool needs) { needsDisplayOnBoundsChange_ = needs; }

    /// Tells that the contents drawn before the bounds last changed size hold at the new size as they lie, so that the
    /// pixels kept of them may serve again. The next change of size takes it back.
    void keepContentsThroughResize() { keepsContentsThroughResize_ = true; }

    /// Has the delegate update the layer, and drops the contents, which `draw` makes anew when the layer is in sight.
    virtual void display();

    /// Draws the contents in the layer's own coordinates, cut to `contentsBounds`. The base asks the delegate.
    virtual void draw(CGContext& context);

    /// Lets the contents reach that far beyond the bounds on either side, in whole points.
    void setContentsOverflow(CGSize overflow);
    CGRect contentsBounds() const {
        return bounds_.isEmpty() ? bounds_ : bounds_.insetBy(-horizontalOverflow_, -verticalOverflow_);
    }

    /// Properties that can animate go by their names ("opacity", "bounds"). Any other key is a custom property, which
    /// the layer stores and animates for a subclass. A value of the wrong type is ignored.
    CAValue value(std::string_view key) const;
    void setValue(const CAValue& value, std::string_view key);

    /// Whether each frame of this property's animation redraws the layer, and for a custom property each change too.
    virtual bool needsDisplayForKey(std::string_view key) const;

    /// The animation for the change that is about to be made to a property, or none. The base gives none when the
    /// delegate objects, else `defaultAction`, else an eased animation for any built-in property but "path".
    virtual Ref<CABasicAnimation> action(std::string_view key);
    virtual Ref<CABasicAnimation> defaultAction(std::string_view key) const;

    /// Replaces the animation of the same key. The property's own value stays as it is.
    void addAnimation(const CABasicAnimation& animation, std::string_view key);
    void removeAnimation(std::string_view key);
    std::vector<std::string> animationKeys() const;

    /// A copy of the layer with the values of the present frame, while something animates; otherwise none.
    Ref<CALayer> presentation() const;

protected:
    /// Makes the copy for `presentation`. A subclass that overrides it has `draw` called on that copy while it
    /// animates, and so draws the values of the moment.
    virtual Ref<CALayer> makeCopy() const;

    /// The built-in property of that key, or none.
    virtual const LayerProperty* property(std::string_view key) const;

    /// What a kind of layer paints from its properties, between background and contents, and the box around that.
    virtual void paintFigure(CGContext&) const {}
    virtual CGRect figureBounds() const { return {}; }

    /// The bounds with their corners rounded, moved inwards by `inset`.
    CGPath outline(CGFloat inset = 0) const;

    /// Stores a property that shows; one with a key may animate.
    template <class T> void change(T& field, const T& value, std::string_view key = {}) {
        if (field == value)
            return;
        willChange(key);
        field = value;
        setNeedsRepaint();
    }

private:
    friend class Compositor;
    friend class DamageCollector;
    friend class LayerLook;
    friend class LayerPainter;
    struct Surface;
    struct Rare;
    struct Extras;

    const Surface& surface() const;
    const Rare& rare() const;
    Extras& extras();
    template <class T> void changeSurface(T Surface::*field, const T& value, std::string_view key = {});
    template <class T> void changeRare(T Rare::*field, const T& value, std::string_view key = {});

    bool isWithin(const CALayer& layer) const;
    void adopt(CALayer& child);
    void disown(CALayer& child);
    void autoresizeChildren(CGSize oldSize, bool animated);
    void displayTree();
    template <class Visit> void forEachChild(Visit visit) const;
    template <class IsMarked, class Visit> void forEachMarkedChild(IsMarked isMarked, Visit visit);
    void sortByPlace(std::vector<CALayer*>& children);
    void listWithSuperlayer();
    void unlistFromSuperlayer();
    void forgetUnmarkedChildren();

    bool willChange(std::string_view key);
    void animationDidStep(std::string_view key, CGFloat progress);
    void presentedValueDidChange(std::string_view keyPath);
    void setNeedsRepaint();
    void setNeedsCommit();
    void setTreeNeedsDisplay();
    void requestFrame();

    /// The presentation while there is one, else the layer itself.
    const CALayer& shown() const { return extras_ ? presented() : *this; }
    const CALayer& presented() const;

    float opacity_ = 1;
    CALayer* superlayer_ = nullptr;
    /// The box in the superlayer around all that this layer and its sublayers painted in the last frame.
    CGRect extent_;
    CAAutoresizingMask autoresizingMask_;
    bool hidden_ : 1 = false;
    bool geometryFlipped_ : 1 = false;
    bool masksToBounds_ : 1 = false;
    bool shouldRasterize_ : 1 = false;
    bool needsDisplayOnBoundsChange_ : 1 = false;
    bool autoresizesChildren_ : 1 = false;
    bool needsDisplay_ : 1 = false;
    bool treeNeedsDisplay_ : 1 = false;
    bool displaying_ : 1 = false;
    bool committed_ : 1 = false;
    bool needsCommit_ : 1 = true;
    bool needsRepaint_ : 1 = true;
    bool hasContents_ : 1 = false;
    bool contentsChanged_ : 1 = false;
    bool contentsAreStale_ : 1 = true;
    bool pictureIsStale_ : 1 = true;
    bool isListed_ : 1 = false;
    bool placesAreStale_ : 1 = false;
    bool keepsContentsThroughResize_ : 1 = false;
    std::uint16_t horizontalOverflow_ = 0;
    std::uint16_t verticalOverflow_ = 0;
    /// Where the layer stands among the sublayers, while its superlayer's places are not stale.
    std::uint32_t place_ = 0;
    std::vector<Ref<CALayer>> sublayers_;
    /// The children that are marked for display or commit, and the layer's own place among those of its superlayer. A
    /// child is listed from its first mark until a commit finds it without one.
    MarkedLinks<CALayer> marks_;
    std::unique_ptr<Extras> extras_;
    CALayerDelegate* delegate_ = nullptr;
    CGRect bounds_;
    CGPoint position_;
    /// A background and rounded corners are for the few layers that draw a box of their own.
    std::unique_ptr<Surface> surface_;
};

}  // namespace NuvriUIKit
