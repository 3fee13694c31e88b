/*
 * Keeps a tree of views in step with a matching tree of layers. A setter stores the new value,
 * passes it to the layer, marks the tracking areas for an update and, where it matters, tells the
 * superview and the layout; drawing comes later, when the layer calls back through its delegate
 * methods. State that few views need sits in extras, made on first use. Hooks and overrides may
 * rearrange the tree while it is being changed, so methods hold references, walk copies and look
 * at `superview_` again after such calls.
 */
#include "platform/views/NSView.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/SmallBlocks.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/layers/NSAnimationContext.h"
#include "platform/views/NSViewController.h"
#include "platform/views/NSWindow.h"
#include "platform/views/events/NSTrackingArea.h"
#include "platform/views/internal/FocusRing.h"
#include "platform/views/internal/ViewExtras.h"
#include "platform/views/layout/internal/ViewLayout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace NuvriUIKit {
namespace {

// Never freed, so that views still alive while the program exits can use it.
std::vector<const std::type_info*>& classesThatDrawNothing() {
    static auto& classes = *new std::vector<const std::type_info*>;
    return classes;
}

// The origin stays where it is: a width of -5 becomes 0.
CGRect withoutNegativeSides(const CGRect& rect) {
    return {rect.origin, {std::max(rect.size.width, 0.0), std::max(rect.size.height, 0.0)}};
}

}  // namespace

NSView::NSView(CGRect frame)
    : layer_(make<CALayer>()), frame_(frame.isFinite() ? withoutNegativeSides(frame) : CGRect{}),
      knownAppearance_(effectiveAppearance()) {
    layout_.emplace(*this);
    setAccessibilityElement(false);
    layer_->setFrame(frame_);
    layer_->setDelegate(this);
    layer_->setNeedsDisplay();
}

NSView::~NSView() {
    // Others may hold the layer for longer than the view lives, and it must not call back into a
    // view that is gone.
    layer_->setDelegate(nullptr);
    layout_.destroy();
    // From the last, which each layer finds at once at the end of its siblings.
    for (const auto& subview : std::ranges::reverse_view(subviews_)) {
        // A subview held elsewhere lives on and must not point back here. Its tracking mark is
        // just cleared, as the list goes away with this view.
        subview->superview_ = nullptr;
        subview->isListedForTracking_ = false;
        subview->layer_->removeFromSuperlayer();
    }
}

NSView::Extras& NSView::extras() {
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

std::string NSView::identifier() const {
    const auto* rare = Extras::rareOf(extras_);
    return rare ? rare->identifier : std::string();
}

void NSView::setIdentifier(std::string identifier) {
    extras().rare().identifier = std::move(identifier);
}

void NSView::addSubview(Ref<NSView> view, Ordering place, const NSView* sibling) {
    // A view counts as its own descendant, so this refuses adding a view to itself as well as to
    // one of its subviews.
    if (!view || isDescendantOf(*view))
        return;
    const Ref keep = this;
    view->removeFromSuperview();
    // A hook called during the removal has put the view somewhere else, and that place stands.
    if (view->superview_)
        return;

    // Worked out after the removal, which may have shifted the siblings. Among A, B, C, above B
    // gives place 2 and below B place 1; without a sibling in this view, above means the front and
    // below the back.
    const bool above = place == Ordering::above;
    auto position = above ? subviews_.end() : subviews_.begin();
    if (sibling && sibling->superview_ == this)
        position = std::find(subviews_.begin(), subviews_.end(), sibling) + (above ? 1 : 0);
    // The layer's place is looked up through the next subview's layer, since the two lists have
    // equal indices only while each sublayer belongs to a subview.
    const auto& sublayers = layer_->sublayers();
    const auto nextLayer =
        position == subviews_.end() ? sublayers.end() : std::ranges::find(sublayers, (*position)->layer_.get());
    layer_->insertSublayer(view->layer_, nextLayer - sublayers.begin());
    subviewPlacesAreStale_ = true;
    subviews_.insert(position, view);
    view->superview_ = this;
    subviewsDidMove();

    // Hooks run once all links are in place. They may move the view again, so the window is taken
    // from the superview it has by then.
    view->layout_->didJoinSuperview();
    didAddSubview(*view);
    view->viewDidMoveToSuperview();
    view->moveToWindow(view->superview_ ? view->superview_->window_ : nullptr);
}

void NSView::removeFromSuperview() {
    const Ref keep = this;
    if (window_ && window_->contentView() == this)
        window_->setContentView(nullptr);
    const Ref superview = superview_;
    if (!superview)
        return;

    // Whoever is told may move the view themselves.
    if (window_)
        window_->viewWillBecomeUnreachable(*this);
    if (superview == superview_)
        superview->willRemoveSubview(*this);
    // Whoever was told has moved the view already; going on would tear it out of its new place.
    if (superview != superview_)
        return;

    detach();
    moveToWindow(nullptr);
    viewDidMoveToSuperview();
}

// Needs a superview, and clears the pointer to it only after the layout and the tracking marks
// have used it. Asking for a tracking update marks the ancestors but also lists this view, so the
// unlisting has to follow.
void NSView::detach() {
    layout_->willLeaveSuperview();
    setNeedsTrackingUpdate();
    unlistTrackingMark();
    layer_->removeFromSuperlayer();
    superview_->subviewPlacesAreStale_ = true;
    NSView& superview = *std::exchange(superview_, nullptr);
    // Searched from the back. With A, B, C and B leaving, the reverse iterator's base is C, and
    // one less is B.
    superview.subviews_.erase(std::find(superview.subviews_.rbegin(), superview.subviews_.rend(), this).base() - 1);
    superview.subviewsDidMove();
}

// To be called whenever subviews come, go or change their frames; otherwise `hitTest` would pick
// its candidates from old places.
void NSView::subviewsDidMove() {
    if (const Extras::Rare* rare = Extras::rareOf(extras_); rare && rare->subviewIndex)
        rare->subviewIndex->invalidate();
}

void NSView::moveToWindow(NSWindow* window) {
    if (window == window_)
        return;
    viewWillMoveToWindow(window);
    window_ = window;
    if (window) {
        // Only now is it certain that both views are whole, and so able to say which way up they are.
        flippednessDidChange();
        // The same coordinates in another window are a new place, so the tracking areas must be
        // updated even if the numbers agree.
        if (extras_)
            extras_->trackedPlace.reset();
        setNeedsTrackingUpdate();
        followAppearance();
    }
    // Walks a copy, as hooks may change the subviews, and skips those that have left. It passes on
    // `window_` rather than the argument, because a hook may have moved this view once more.
    for (const auto& subview : SmallBlockVector<Ref<NSView>>(subviews_.begin(), subviews_.end()))
        if (subview->superview_ == this)
            subview->moveToWindow(window_);
    viewDidMoveToWindow();
}

void NSView::flippednessDidChange() {
    // A flipped layer turns its sublayers along with it, so only a difference from the superview
    // counts: flipped within flipped gives false.
    layer_->setGeometryFlipped(isFlipped() != (superview_ && superview_->isFlipped()));
}

bool NSView::isDescendantOf(const NSView& ancestor) const {
    return this == &ancestor || (superview_ && superview_->isDescendantOf(ancestor));
}

void NSView::setHidden(bool hidden) {
    if (hidden == isHidden_)
        return;
    const Ref keep = this;
    isHidden_ = hidden;
    layer_->setHidden(hidden);
    setNeedsTrackingUpdate();
    if (superview_)
        superview_->subviewDidChangeVisibility(*this);
    // Nothing moved while the views were hidden, so the remembered places would make the tracking
    // update skip them.
    if (!hidden)
        forgetTrackedPlaces();
    else if (window_)
        window_->viewWillBecomeUnreachable(*this);
}

bool NSView::isHiddenOrHasHiddenAncestor() const {
    return isHidden_ || (superview_ && superview_->isHiddenOrHasHiddenAncestor());
}

void NSView::setFrame(CGRect frame) {
    // Comes before the checks, so that even setting the present frame stops a running animation.
    cancelAnimation("frame");
    if (!frame.isFinite() || withoutNegativeSides(frame) == frame_)
        return;
    const CGRect oldFrame = std::exchange(frame_, withoutNegativeSides(frame));
    const bool isResized = frame_.size != oldFrame.size;

    // A view whose content grows while it glides is laid out anew at every step, and must not jump to its goal.
    if (isResized && layout_->notes.isBeingPlaced && !NSAnimationContext::current().allowsImplicitAnimation())
        layer_->adjustFrame(frame_);
    else
        layer_->setFrame(frame_);
    // A mere move needs no drawing, as the layer takes its contents along.
    if (isResized && drawsAlikeAfterResize(oldFrame.size))
        layer_->keepContentsThroughResize();
    else if (isResized)
        setNeedsDisplay();
    setNeedsTrackingUpdate();
    layout_->didChangeFrame(oldFrame);
    if (superview_) {
        superview_->subviewsDidMove();
        superview_->subviewDidChangeFrame(*this);
    }
}

// The layer holds the one copy of this origin; `frame_` knows nothing of it.
CGPoint NSView::boundsOrigin() const {
    return layer_->bounds().origin;
}

void NSView::setBoundsOrigin(CGPoint origin) {
    cancelAnimation("boundsOrigin");
    const CGRect bounds{origin, frame_.size};
    if (!bounds.isFinite() || origin == boundsOrigin())
        return;
    layer_->setBounds(bounds);
    setNeedsTrackingUpdate();
    if (postsBoundsChanges_)
        NotificationCenter::default_().post(NSViewBoundsDidChangeNotification, this);
}

// Cuts the superview's visible part with the frame and brings the rest into own coordinates. If
// the superview shows {0, 0, 100, 100}, a frame of {80, 0, 50, 50} leaves {80, 0, 20, 50}, which
// is {0, 0, 20, 50} here when both face the same way. A hidden ancestor makes it empty.
CGRect NSView::visibleRect() const {
    if (isHidden_)
        return {};
    if (!superview_)
        return bounds();
    const CGRect visible = superview_->visibleRect().intersection(frame_);
    return visible.isEmpty() ? CGRect{} : transformToSuperview().inverted().apply(visible);
}

CGAffineTransform NSView::transformToSuperview() const {
    const CGPoint origin = boundsOrigin();
    const CGFloat x = frame_.minX() - origin.x;
    // Without a superview the surroundings count as not flipped. When the two differ, y runs
    // backwards from the frame's far edge: in a frame of {10, 20, 100, 50} with bounds at zero,
    // (0, 0) maps to (10, 70) and (0, 50) to (10, 20).
    if (isFlipped() == (superview_ && superview_->isFlipped()))
        return CGAffineTransform::translation(x, frame_.minY() - origin.y);
    return {1, 0, 0, -1, x, frame_.maxY() + origin.y};
}

CGAffineTransform NSView::transformToWindow() const {
    return superview_ ? transformToSuperview().concatenating(superview_->transformToWindow()) : transformToSuperview();
}

// Goes up to the window and down again, so both views must be in the same tree. Null stands for
// the window's own coordinates.
CGAffineTransform NSView::transformTo(const NSView* view) const {
    return view ? transformToWindow().concatenating(view->transformToWindow().inverted()) : transformToWindow();
}

CGPoint NSView::convertTo(CGPoint point, const NSView* view) const {
    return transformTo(view).apply(point);
}

CGPoint NSView::convertFrom(CGPoint point, const NSView* view) const {
    return transformTo(view).inverted().apply(point);
}

CGRect NSView::convertTo(const CGRect& rect, const NSView* view) const {
    return transformTo(view).apply(rect);
}

CGRect NSView::convertFrom(const CGRect& rect, const NSView* view) const {
    return transformTo(view).inverted().apply(rect);
}

CGFloat NSView::alphaValue() const {
    return layer_->opacity();
}

void NSView::setAlphaValue(CGFloat alpha) {
    cancelAnimation("alphaValue");
    // Clamping would let a NaN through, so it is ignored; 1.5 becomes 1.
    if (!std::isnan(alpha))
        layer_->setOpacity(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

std::optional<NSShadow> NSView::shadow() const {
    const auto* rare = Extras::rareOf(extras_);
    return rare ? rare->shadow : std::nullopt;
}

void NSView::setShadow(std::optional<NSShadow> shadow) {
    if (shadow == this->shadow())
        return;
    extras().rare().shadow = std::move(shadow);
    updateLayerShadow();
}

void NSView::updateLayerShadow() {
    const auto& shadow = extras_->rare().shadow;
    const bool shows = shadow && shadow->shadowColor;
    layer_->setShadowOpacity(shows ? 1 : 0);
    if (!shows)
        return;
    layer_->setShadowColor(shadow->shadowColor->cgColor());
    layer_->setShadowRadius(shadow->shadowBlurRadius);
    // A flipped view turns the height around: {2, -3} reaches the layer as {2, 3}.
    layer_->setShadowOffset({shadow->shadowOffset.width, shadow->shadowOffset.height * (isFlipped() ? -1 : 1)});
}

CGFloat NSView::backingScaleFactor() const {
    return window_ ? window_->backingScaleFactor() : 1;
}

void NSView::followAppearance() {
    setNeedsDisplay();
    // The new appearance is stored before the hook runs, so a hook that leads back here is not
    // called again for the same change.
    const NSAppearance known = knownAppearance_;
    knownAppearance_ = effectiveAppearance();
    if (known != knownAppearance_)
        viewDidChangeEffectiveAppearance();
}

void NSView::redisplayTree() {
    followAppearance();
    // A copy, because the appearance hook may add or remove subviews.
    for (const auto& subview : std::vector(subviews_))
        subview->redisplayTree();
}

void NSView::setNeedsDisplay() {
    layer_->setNeedsDisplay();
}

bool NSView::needsDisplay() const {
    return layer_->needsDisplay();
}

void NSView::displayLayer(CALayer& layer) {
    if (layer_ != &layer)
        return;
    const Ref keep = this;
    // `setShadow` may have run in a constructor, where `isFlipped` does not yet reach the
    // subclass, so the shadow is set again before drawing.
    if (const auto* rare = Extras::rareOf(extras_); rare && rare->shadow)
        updateLayerShadow();
    viewWillDraw();
    updateLayer();
    if (window_)
        window_->focusRing_->viewDidChange(*this);
}

bool NSView::layerDraws(const CALayer&) const {
    return !wantsUpdateLayer() && std::ranges::count(classesThatDrawNothing(), &typeid(*this)) == 0;
}

void NSView::drawLayer(CALayer&, CGContext& context) {
    const Ref keep = this;
    const NSGraphicsContext current(context, isFlipped());
    draw(context.boundingBoxOfClipPath().intersection(bounds()));
}

// Reached when a class does not override it. The first such call records the exact class, and from
// then on `layerDraws` gives false for its views. An override that draws must therefore not call
// this one. A subclass of a recorded class has a type of its own and is tried afresh.
void NSView::draw(const CGRect&) {
    if (layerDraws(*layer_))
        classesThatDrawNothing().push_back(&typeid(*this));
}

bool NSView::layerShouldAnimate(const CALayer&, std::string_view) const {
    return NSAnimationContext::current().allowsImplicitAnimation();
}

NSView* NSView::hitTest(CGPoint point) {
    // The point is in the superview's coordinates, and is brought into this view's own before the
    // subviews are asked.
    if (!isUnder(point, superview_ && superview_->isFlipped()))
        return nullptr;
    const CGPoint local = transformToSuperview().inverted().apply(point);
    const bool flipped = isFlipped();
    const auto hitIn = [&](NSView& subview) {
        return subview.isUnder(local, flipped) ? subview.hitTest(local) : nullptr;
    };

    // Among many subviews, only those that reach the point can be under it.
    if (subviews_.size() >= SubviewIndex::fewSubviews) {
        std::vector<std::uint32_t> candidates;
        auto& index = extras().rare().subviewIndex;
        if (!index)
            index = std::make_unique<SubviewIndex>();
        if (index->findCandidates(local, subviews_, candidates)) {
            // The first hit wins. An overridden `hitTest` may shorten the list meanwhile, hence
            // the check of each place.
            for (const std::uint32_t place : candidates)
                if (NSView* hit = place < subviews_.size() ? hitIn(*subviews_[place]) : nullptr)
                    return hit;
            return this;
        }
    }
    // The last subview is the frontmost, so it is asked first.
    for (auto subview = subviews_.rbegin(); subview != subviews_.rend(); ++subview)
        if (NSView* hit = hitIn(**subview))
            return hit;
    return this;
}

bool NSView::canBecomeKeyView() const {
    return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor();
}

std::span<const Ref<NSTrackingArea>> NSView::trackingAreas() const {
    return extras_ ? extras_->trackingAreas : std::span<const Ref<NSTrackingArea>>();
}

void NSView::addTrackingArea(Ref<NSTrackingArea> area) {
    extras().trackingAreas.push_back(std::move(area));
    if (window_)
        window_->trackingAreasDidChange();
}

void NSView::removeTrackingArea(const NSTrackingArea& area) {
    if (extras_ && std::erase(extras_->trackingAreas, &area) > 0 && window_)
        window_->trackingAreasDidChange();
}

// A marked view is listed with its superview, so that a frame goes straight to it among many siblings.
void NSView::setNeedsTrackingUpdate() {
    needsTrackingUpdate_ = true;
    listTrackingMark();
    // Stops at the first marked ancestor, since those above it were marked along with it.
    for (NSView* view = superview_; view && !view->descendantNeedsTrackingUpdate_; view = view->superview_) {
        view->descendantNeedsTrackingUpdate_ = true;
        view->listTrackingMark();
    }
    setWindowNeedsFrame();
}

// Enters the view once at most. Without a superview the flag stays clear, so that the view can
// still be listed after it joins one.
void NSView::listTrackingMark() {
    if (!superview_ || std::exchange(isListedForTracking_, true))
        return;
    linkMarked(&NSView::trackingMarks_, *superview_, *this);
}

void NSView::unlistTrackingMark() {
    if (!std::exchange(isListedForTracking_, false))
        return;
    unlinkMarked(&NSView::trackingMarks_, *superview_, *this);
}

void NSView::forgetTrackedPlaces() {
    if (extras_)
        extras_->trackedPlace.reset();
    for (const auto& subview : subviews_)
        subview->forgetTrackedPlaces();
}

// An ancestor often changes without moving this view, and an update for nothing would end a press or close a tooltip.
bool NSView::updateTrackingAreasIfMoved(const CGRect& visibleRect) {
    // Computed anew at each use, because the update in between may move the view.
    const auto place = [&] { return Extras::Place{convertTo(bounds(), nullptr), visibleRect}; };
    if (extras_ && extras_->trackedPlace == place())
        return false;
    viewDidChangeVisibleRect();
    updateTrackingAreas();
    // The update may have created the extras by adding a first area. Without extras no place is
    // remembered, and the next call updates again.
    if (extras_)
        extras_->trackedPlace = place();
    return true;
}

void NSView::setWindowNeedsFrame() {
    if (window_)
        window_->setNeedsFrame();
}

void NSView::setController(NSViewController* controller) {
    extras().rare().controller = controller;
}

NSResponder* NSView::enclosingResponder() const {
    return superview_ ? static_cast<NSResponder*>(superview_) : window_;
}

// A controller comes between its view and the superview; above the topmost view comes the window.
NSResponder* NSView::nextResponder() const {
    const auto* rare = Extras::rareOf(extras_);
    return rare && rare->controller ? rare->controller.get() : enclosingResponder();
}

// Only the key window's first responder has the keyboard; a menu or a sheet takes it from its parent.
bool NSView::isAccessibilityFocused() const {
    return window_ && window_->isKeyWindow() && window_->firstResponder() == this;
}

bool NSView::accessibilityPerformFocus() {
    const Ref keep = this;
    if (!window_ || !canBecomeKeyView())
        return false;
    window_->makeKeyAndOrderFront();
    // Bringing the window forward may run code that takes this view out of it.
    return window_ && window_->makeFirstResponder(this);
}

CGRect NSView::accessibilityFrame() const {
    return window_ ? window_->convertToScreen(convertTo(bounds(), nullptr)) : CGRect{};
}

// Passes over the controller, unlike `nextResponder`.
NSAccessibilityElement* NSView::naturalAccessibilityParent() const {
    return enclosingResponder();
}

NSAccessibilityElement::Elements NSView::naturalAccessibilityChildren() const {
    Elements children;
    std::ranges::copy_if(subviews_, std::back_inserter(children), [](const auto& view) { return !view->isHidden(); });
    return children;
}

}  // namespace NuvriUIKit
