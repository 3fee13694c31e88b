#pragma once

#include "platform/core/Callback.h"
#include "platform/core/InPlace.h"
#include "platform/core/MarkedLinks.h"
#include "platform/core/NSAppearance.h"
#include "platform/layers/CALayer.h"
#include "platform/views/NSResponder.h"
#include "platform/views/layout/NSLayoutAnchor.h"

#include <span>

namespace NuvriUIKit {

class NSTrackingArea;
class NSViewController;
class NSWindow;
class ViewLayout;
struct NSShadow;

/// Posted with a view as its object after its bounds origin has moved, if the view `postsBoundsChangedNotifications`.
inline constexpr std::string_view NSViewBoundsDidChangeNotification = "NSViewBoundsDidChange";

/// A rectangle of a window that shows itself through a layer, takes part in layout and receives events. It owns its
/// subviews, its layer and the constraints that were added to it. y points up unless the view `isFlipped`.
class NSView : public NSResponder, protected CALayerDelegate {
public:
    class Animator;

    using Autoresizing = CAAutoresizing;
    using AutoresizingMask = CAAutoresizingMask;

    enum class Ordering { above, below };

    /// A side of an intrinsic size about which the view has no opinion.
    static constexpr CGFloat noIntrinsicMetric = -1;

    explicit NSView(CGRect frame = {});

    /// Names the view in an interface file, or its kind in a table.
    std::string identifier() const;
    void setIdentifier(std::string identifier);

    // The tree

    NSWindow* window() const { return window_; }
    NSView* superview() const { return superview_; }

    /// From back to front.
    const std::vector<Ref<NSView>>& subviews() const { return subviews_; }

    /// Takes the view out of its old superview first. With no `sibling`, it goes above or below all others.
    void addSubview(Ref<NSView> view, Ordering place = Ordering::above, const NSView* sibling = nullptr);
    void removeFromSuperview();

    /// A view descends from itself.
    bool isDescendantOf(const NSView& ancestor) const;

    /// The closest strict ancestor of that class: `enclosing<NSScrollView>()`.
    template <class T> T* enclosing() const {
        for (NSView* view = superview_; view; view = view->superview_)
            if (auto* found = as<T>(view))
                return found;
        return nullptr;
    }

    bool isHidden() const { return isHidden_; }
    virtual void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;

    // Geometry

    virtual bool isFlipped() const { return false; }

    /// In the superview's coordinates. A frame that is not finite is ignored, and a negative side counts as 0.
    CGRect frame() const { return frame_; }
    virtual void setFrame(CGRect frame);
    void setFrameSize(CGSize size) { setFrame({frame_.origin, size}); }

    /// Always as large as the frame. Moving the origin scrolls the subviews.
    CGRect bounds() const { return {boundsOrigin(), frame_.size}; }
    CGPoint boundsOrigin() const;
    virtual void setBoundsOrigin(CGPoint origin);
    void setPostsBoundsChangedNotifications(bool posts) { postsBoundsChanges_ = posts; }

    /// The share of the bounds that lies within every ancestor; empty for a hidden view.
    CGRect visibleRect() const;

    /// Between the coordinates of two views of one tree; no view stands for the window.
    CGPoint convertTo(CGPoint point, const NSView* view) const;
    CGPoint convertFrom(CGPoint point, const NSView* view) const;
    CGRect convertTo(const CGRect& rect, const NSView* view) const;
    CGRect convertFrom(const CGRect& rect, const NSView* view) const;

    // Layout

    /// On at first: the frame and the autoresizing mask then say where the view is, and constraints cannot move it.
    bool translatesAutoresizingMaskIntoConstraints() const;
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    AutoresizingMask autoresizingMask() const;
    void setAutoresizingMask(AutoresizingMask mask);

    NSLayoutConstraints constraints() const;
    void addConstraint(const Ref<NSLayoutConstraint>& constraint);
    void addConstraints(const NSLayoutConstraints& constraints);
    void removeConstraint(NSLayoutConstraint& constraint);
    void removeConstraints(const NSLayoutConstraints& constraints);

    NSLayoutXAxisAnchor leadingAnchor() { return {*this, NSLayoutAttribute::leading}; }
    NSLayoutXAxisAnchor trailingAnchor() { return {*this, NSLayoutAttribute::trailing}; }
    NSLayoutXAxisAnchor leftAnchor() { return {*this, NSLayoutAttribute::left}; }
    NSLayoutXAxisAnchor rightAnchor() { return {*this, NSLayoutAttribute::right}; }
    NSLayoutXAxisAnchor centerXAnchor() { return {*this, NSLayoutAttribute::centerX}; }
    NSLayoutYAxisAnchor topAnchor() { return {*this, NSLayoutAttribute::top}; }
    NSLayoutYAxisAnchor bottomAnchor() { return {*this, NSLayoutAttribute::bottom}; }
    NSLayoutYAxisAnchor centerYAnchor() { return {*this, NSLayoutAttribute::centerY}; }
    NSLayoutYAxisAnchor firstBaselineAnchor() { return {*this, NSLayoutAttribute::firstBaseline}; }
    NSLayoutYAxisAnchor lastBaselineAnchor() { return {*this, NSLayoutAttribute::lastBaseline}; }
    NSLayoutDimension widthAnchor() { return {*this, NSLayoutAttribute::width}; }
    NSLayoutDimension heightAnchor() { return {*this, NSLayoutAttribute::height}; }

    /// These three are read again at the next layout after `invalidateIntrinsicContentSize`.
    virtual CGSize intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    virtual CGFloat firstBaselineOffsetFromTop() const { return 0; }
    virtual CGFloat lastBaselineOffsetFromBottom() const { return 0; }
    void invalidateIntrinsicContentSize();

    NSLayoutPriority contentHuggingPriority(NSLayoutOrientation orientation) const;
    void setContentHuggingPriority(NSLayoutPriority priority, NSLayoutOrientation orientation);
    NSLayoutPriority contentCompressionResistancePriority(NSLayoutOrientation orientation) const;
    void setContentCompressionResistancePriority(NSLayoutPriority priority, NSLayoutOrientation orientation);

    /// The smallest size that the constraints within the view allow.
    CGSize fittingSize();

    void setNeedsLayout();

    /// Brings the frames of the whole tree up to date, whether or not it is in a window.
    void layoutSubtreeIfNeeded();

    /// Runs in a layout pass, after the subviews have their frames, when the view was resized or marked.
    virtual void layout() {}

    /// The required constraints in this view's tree that could not hold and were set aside, and a stand-in for each
    /// side of a frame that its constraints do not fit.
    NSLayoutConstraints conflictingConstraints();

    // Display

    /// Every view has a layer, whose frame, bounds, visibility and opacity it keeps equal to its own.
    CALayer& layer() const { return *layer_; }

    CGFloat alphaValue() const;
    void setAlphaValue(CGFloat alpha);

    /// Shows outside the bounds even when the layer masks to them.
    std::optional<NSShadow> shadow() const;
    void setShadow(std::optional<NSShadow> shadow);

    NSAppearance effectiveAppearance() const { return InterfaceEnvironment::current().appearance; }

    /// The window's pixels to the point; 1 outside a window.
    CGFloat backingScaleFactor() const;

    /// The next frame runs `viewWillDraw`, `updateLayer` and `draw`, as it does after a resize or a new appearance.
    void setNeedsDisplay();
    bool needsDisplay() const;

    /// Whether `draw` draws the same at the present size as at `oldSize`, where it lies, so that a resize need not
    /// draw the view again. Most drawing follows the size.
    virtual bool drawsAlikeAfterResize(CGSize /*oldSize*/) const { return false; }

    /// True for a view that shows itself through layer properties alone, and gets no `draw`.
    virtual bool wantsUpdateLayer() const { return false; }
    virtual void viewWillDraw() {}
    virtual void updateLayer() {}

    /// While the view is first responder, the window draws a ring around whatever `drawFocusRingMask` fills within
    /// `focusRingMaskBounds`.
    virtual CGRect focusRingMaskBounds() const { return {}; }
    virtual void drawFocusRingMask() {}

    // Animation

    /// Changes properties over the duration of the current animation group.
    Animator animator();

    /// How the animator changes the property of that name; with none, it sets it at once. Unless overridden: the
    /// animation set for the key, or a plain one for "frame", "boundsOrigin" and "alphaValue".
    virtual Ref<CABasicAnimation> animationForKey(std::string_view key) const;
    void setAnimation(Ref<CABasicAnimation> animation, std::string_view key);

    // Events

    /// The frontmost descendant at a point in the superview's coordinates; none outside the frame or when hidden.
    virtual NSView* hitTest(CGPoint point);

    /// Whether the click that makes the window key also reaches the view.
    virtual bool acceptsFirstMouse(const NSEvent&) const { return false; }

    /// Whether Tab stops here.
    virtual bool canBecomeKeyView() const;

    /// Runs before Tab or Shift-Tab walks the key-view loop. A view that makes its subviews only while they are in
    /// sight makes those at its ends, so that the loop can enter it from either side.
    virtual void prepareKeyViewLoop() {}

    std::span<const Ref<NSTrackingArea>> trackingAreas() const;
    void addTrackingArea(Ref<NSTrackingArea> area);
    void removeTrackingArea(const NSTrackingArea& area);

    /// Runs at the end of a frame in which the view's place on the window or its visibility changed. A view that is out
    /// of sight is not asked until it comes into sight.
    virtual void updateTrackingAreas() {}

    NSResponder* nextResponder() const override;

    bool isAccessibilityFocusable() const override { return canBecomeKeyView(); }
    bool isAccessibilityFocused() const override;
    bool accessibilityPerformFocus() override;
    CGRect accessibilityFrame() const override;

protected:
    ~NSView() override;

    /// For a view that derives constraints from its own state: runs once before the next layout after it was asked for.
    virtual void updateConstraints() {}
    void setNeedsUpdateConstraints();

    virtual void didAddSubview(NSView&) {}
    virtual void willRemoveSubview(NSView&) {}
    virtual void subviewDidChangeVisibility(NSView&) {}
    /// Told when a subview's content hugging or compression resistance priority changes.
    virtual void subviewDidChangeLayoutPriority(NSView&) {}
    virtual void subviewDidChangeFrame(NSView&) {}
    virtual void viewDidMoveToSuperview() {}
    virtual void viewWillMoveToWindow(NSWindow*) {}
    virtual void viewDidMoveToWindow() {}
    virtual void viewDidChangeEffectiveAppearance() {}

    /// Runs on the same occasions as `updateTrackingAreas`.
    virtual void viewDidChangeVisibleRect() {}

    /// For a view whose `isFlipped` has another answer now. It must have no subviews.
    void flippednessDidChange();

    /// For the setter of an animatable property to call first: ends the animator's hold on the property, unless it is
    /// the animator that calls.
    void cancelAnimation(std::string_view key);

    void displayLayer(CALayer& layer) override;
    bool layerDraws(const CALayer& layer) const override;
    void drawLayer(CALayer& layer, CGContext& context) override;
    bool layerShouldAnimate(const CALayer& layer, std::string_view key) const override;

    Elements naturalAccessibilityChildren() const override;
    NSAccessibilityElement* naturalAccessibilityParent() const override;

private:
    friend class LayoutEngine;
    friend class NSViewController;
    friend class NSWindow;
    friend class PointerRouter;
    friend class ViewLayout;

    struct Extras;

    /// Draws into the current graphics context. A view that is out of sight is not asked until it comes into sight.
    /// Overrides have no base to call: reaching this one shows that the class draws nothing and needs no pixels.
    virtual void draw(const CGRect& dirtyRect);

    Extras& extras();
    void detach();
    void moveToWindow(NSWindow* window);
    void followAppearance();
    void redisplayTree();
    void updateLayerShadow();
    void setController(NSViewController* controller);
    NSResponder* enclosingResponder() const;

    bool isUnder(CGPoint pointInSuperview, bool superviewIsFlipped) const {
        return !isHidden_ && NSMouseInRect(pointInSuperview, frame_, superviewIsFlipped);
    }
    void setNeedsTrackingUpdate();
    void listTrackingMark();
    void unlistTrackingMark();
    void forgetTrackedPlaces();
    void subviewsDidMove();
    bool updateTrackingAreasIfMoved(const CGRect& visibleRect);

    CGAffineTransform transformToSuperview() const;
    CGAffineTransform transformToWindow() const;
    CGAffineTransform transformTo(const NSView* view) const;

    std::pair<CGSize, CGSize> contentSizeRange();
    void setWindowNeedsFrame();

    NSView* superview_ = nullptr;
    NSWindow* window_ = nullptr;
    std::vector<Ref<NSView>> subviews_;
    CompactRef<CALayer> layer_;
    CGRect frame_;
    /// Beside the view rather than a block of its own, since placing a view reads both.
    InPlace<ViewLayout, 112, 8> layout_;
    std::unique_ptr<Extras> extras_;

    /// Set and cleared by every frame that moves views, so each has a byte of its own.
    bool needsTrackingUpdate_ = false;
    bool descendantNeedsTrackingUpdate_ = false;
    bool isListedForTracking_ = false;
    /// Changed far more seldom than read, they share the byte beside those.
    bool isHidden_ : 1 = false;
    bool postsBoundsChanges_ : 1 = false;
    bool subviewPlacesAreStale_ : 1 = false;
    /// The appearance that the view last heard of.
    NSAppearance knownAppearance_ : 4;
    /// Some property has had an animation of its own or been animated, so that a change looks for it in the extras.
    bool hasAnimatedProperties_ : 1 = false;
    /// Where the view stands among the subviews, while its superview's places are not stale.
    std::uint32_t placeInSuperview_ = 0;
    /// The subviews marked for a tracking update since the view last went over them, and the view's own place among
    /// those of its superview.
    MarkedLinks<NSView> trackingMarks_;
};

/// Calls a view's real setters once a frame. Setting the property directly ends that.
class NSView::Animator {
public:
    explicit Animator(NSView& view) : view_(view) {}

    void setFrame(CGRect frame) const;
    void setBoundsOrigin(CGPoint origin) const;
    void setAlphaValue(CGFloat alpha) const;

    /// Animates a subclass's own number, whose setter calls `cancelAnimation(key)`:
    /// `animator().set("angle", &Dial::setAngle, {.from = angle(), .to = 0})`.
    struct Change {
        CGFloat from{};
        CGFloat to{};
    };
    template <class View> void set(std::string_view key, void (View::*setter)(CGFloat), Change change) const {
        animateNumber(key, change,
                      [setter](NSView& view, CGFloat value) { (static_cast<View&>(view).*setter)(value); });
    }

private:
    using Setter = Callback<void(NSView&, CGFloat)>;

    void animateNumber(std::string_view key, Change change, const Setter& setter) const;
    void animate(std::string_view key, const CABasicAnimation* timing, const Setter& step) const;

    NSView& view_;
};

inline NSView::Animator NSView::animator() {
    return Animator(*this);
}

}  // namespace NuvriUIKit
