/*
 * Keeps a tree of layers and notes what has to be redone for the next frame. The setter of a keyed
 * property first has `willChange` start or end an animation, then stores the value and marks the
 * layer. Marks climb to the root, which asks its compositor for a frame, and marked children are
 * linked in a list so that a pass need not visit the others. While animations run, `presentation`
 * holds a copy with the values of the moment, which is dropped at the next change. Less common
 * properties live in `surface_` and `extras_`, allocated when first needed.
 */
#include "platform/layers/CALayer.h"

#include "platform/core/SmallBlocks.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/CATransaction.h"
#include "platform/layers/Compositor.h"
#include "platform/layers/internal/LayerExtras.h"
#include "platform/layers/internal/LayerProperty.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

// The keys that `value`, `setValue` and `action` treat as built in. Setting by key goes through
// the public setter, with its checks and marks. Properties left out, such as `maskedCorners`,
// change without animating.
constexpr LayerProperty properties[] = {
    LayerProperty::of<&CALayer::bounds, &CALayer::setBounds>("bounds"),
    LayerProperty::of<&CALayer::position, &CALayer::setPosition>("position"),
    LayerProperty::of<&CALayer::anchorPoint, &CALayer::setAnchorPoint>("anchorPoint"),
    LayerProperty::of<&CALayer::transform, &CALayer::setTransform>("transform"),
    LayerProperty::of<&CALayer::opacity, &CALayer::setOpacity>("opacity"),
    LayerProperty::of<&CALayer::backgroundColor, &CALayer::setBackgroundColor>("backgroundColor"),
    LayerProperty::of<&CALayer::cornerRadius, &CALayer::setCornerRadius>("cornerRadius"),
    LayerProperty::of<&CALayer::borderColor, &CALayer::setBorderColor>("borderColor"),
    LayerProperty::of<&CALayer::borderWidth, &CALayer::setBorderWidth>("borderWidth"),
    LayerProperty::of<&CALayer::shadowColor, &CALayer::setShadowColor>("shadowColor"),
    LayerProperty::of<&CALayer::shadowOpacity, &CALayer::setShadowOpacity>("shadowOpacity"),
    LayerProperty::of<&CALayer::shadowOffset, &CALayer::setShadowOffset>("shadowOffset"),
    LayerProperty::of<&CALayer::shadowRadius, &CALayer::setShadowRadius>("shadowRadius"),
};

/// Where a point given in fractions of a size lies.
CGPoint offsetWithin(CGSize size, CGPoint fractions) {
    return {size.width * fractions.x, size.height * fractions.y};
}

}  // namespace

// Defined here because the header only declares `Surface` and `Extras`, and a `unique_ptr` needs
// the complete type to delete one.
CALayer::CALayer() = default;

CALayer::CALayer(const CALayer& layer)
    : NSObject(), opacity_(layer.opacity_), autoresizingMask_(layer.autoresizingMask_), hidden_(layer.hidden_),
      geometryFlipped_(layer.geometryFlipped_), masksToBounds_(layer.masksToBounds_),
      shouldRasterize_(layer.shouldRasterize_), needsDisplayOnBoundsChange_(layer.needsDisplayOnBoundsChange_),
      horizontalOverflow_(layer.horizontalOverflow_), verticalOverflow_(layer.verticalOverflow_),
      bounds_(layer.bounds_), position_(layer.position_) {
    if (layer.surface_)
        surface_ = std::make_unique<Surface>(*layer.surface_);
    // Only the plain values are taken from the extras. The mask, animations and compositor belong
    // to the original. The copy also starts uncommitted and without a superlayer, so setting
    // values on it starts no actions.
    if (layer.extras_) {
        extras().rare = layer.extras_->rare;
        extras().customValues = layer.extras_->customValues;
    }
}

CALayer::~CALayer() {
    // Children may outlive this layer through other references, so their plain pointer to it is
    // cleared. The list of marked children goes with this layer, hence no unlinking.
    forEachChild([](CALayer& child) {
        child.superlayer_ = nullptr;
        child.isListed_ = false;
    });
}

const CALayer::Surface& CALayer::surface() const {
    // Shared defaults let a layer be read without allocating anything.
    static constexpr Surface defaults;
    return surface_ ? *surface_ : defaults;
}

const CALayer::Rare& CALayer::rare() const {
    static constexpr Rare defaults;
    return extras_ ? extras_->rare : defaults;
}

CALayer::Extras& CALayer::extras() {
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

template <class T> void CALayer::changeSurface(T Surface::*field, const T& value, std::string_view key) {
    // Compared against the defaults first, so that setting a default value on a plain layer
    // allocates no `Surface`.
    if (surface().*field == value)
        return;
    if (!surface_)
        surface_ = std::make_unique<Surface>();
    change(surface_.get()->*field, value, key);
}

template <class T> void CALayer::changeRare(T Rare::*field, const T& value, std::string_view key) {
    // As in `changeSurface`, an unchanged value must not bring the extras into being.
    if (rare().*field != value)
        change(extras().rare.*field, value, key);
}

void CALayer::addSublayer(Ref<CALayer> layer) {
    insertSublayer(std::move(layer), sublayers_.size());
}

void CALayer::insertSublayer(Ref<CALayer> layer, std::size_t index) {
    // Taking in itself or an ancestor would close a cycle, and the climbs through `superlayer_`
    // would not end.
    if (!layer || isWithin(*layer))
        return;
    // A layer already in this list leaves it first, so the index counts in the shortened list:
    // moving A in A, B, C to index 2 gives B, C, A.
    layer->removeFromSuperlayer();
    // At the end the place is simply the count so far. Anywhere else the layers behind shift, so
    // their places are counted again when `sortByPlace` needs them.
    if (index >= sublayers_.size())
        layer->place_ = static_cast<std::uint32_t>(sublayers_.size());
    else
        placesAreStale_ = true;
    sublayers_.insert(sublayers_.begin() + std::ptrdiff_t(std::min(index, sublayers_.size())), layer);
    adopt(*layer);
}

void CALayer::setSublayers(std::vector<Ref<CALayer>> layers) {
    // Layers that stay are disowned and adopted anew like the others, so their changes do not
    // animate until they are committed again. A layer listed twice ends up at its last place: A,
    // B, A gives B, A.
    for (const auto& layer : std::exchange(sublayers_, {}))
        disown(*layer);
    placesAreStale_ = false;
    for (auto& layer : layers)
        addSublayer(std::move(layer));
}

void CALayer::removeFromSuperlayer() {
    if (!superlayer_)
        return;
    // A mask is not among the sublayers, so the search below would not find it.
    if (superlayer_->mask() == this)
        return superlayer_->setMask(nullptr);
    // The list may hold the last reference, and `disown` still needs this layer after the erase.
    const Ref keep = this;
    auto& siblings = superlayer_->sublayers_;
    // Searches from the back; `std::next` makes up for `base()` pointing one past the element
    // found.
    const auto place = std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base();
    // Removing the last sublayer shifts no others, so the places stay right.
    superlayer_->placesAreStale_ |= place + 1 != siblings.end();
    siblings.erase(place);
    superlayer_->disown(*this);
}

CALayer* CALayer::mask() const {
    return extras_ ? extras_->mask.get() : nullptr;
}

void CALayer::setMask(Ref<CALayer> mask) {
    if (mask == this->mask() || (mask && isWithin(*mask)))
        return;
    // A layer has one superlayer, so the new mask leaves its old place, which may be among this
    // layer's own sublayers.
    if (mask)
        mask->removeFromSuperlayer();
    // The reference keeps the old mask alive until it is disowned.
    if (const Ref<CALayer> old = std::exchange(extras().mask, mask))
        disown(*old);
    if (mask)
        adopt(*mask);
    setNeedsRepaint();
}

// A layer counts as within itself.
bool CALayer::isWithin(const CALayer& layer) const {
    for (const CALayer* ancestor = this; ancestor; ancestor = ancestor->superlayer_)
        if (ancestor == &layer)
            return true;
    return false;
}

void CALayer::adopt(CALayer& child) {
    child.superlayer_ = this;
    // The old extent was measured in another superlayer.
    child.extent_ = {};
    // The marks are set by hand, because a child marked before it came here would make its own
    // `setNeedsCommit` return early and never reach this tree. The same goes for the display mark
    // below.
    child.needsCommit_ = child.needsRepaint_ = true;
    child.listWithSuperlayer();
    autoresizesChildren_ |= !child.autoresizingMask_.isEmpty();
    if (child.treeNeedsDisplay_)
        setTreeNeedsDisplay();
    setNeedsCommit();
}

void CALayer::disown(CALayer& child) {
    // Unlinking goes through `superlayer_`, so it comes before that is cleared.
    child.unlistFromSuperlayer();
    child.superlayer_ = nullptr;
    // If the layer is added again, it appears as it is, without animating from its former state.
    child.committed_ = false;
    // The child no longer counts among those of this layer, so the box it last painted is kept
    // here.
    if (!child.extent_.isEmpty())
        extras().vacated = extras().vacated.union_(child.extent_);
    setNeedsCommit();
}

CGRect CALayer::frame() const {
    // Position (50, 50), size 100 by 40 and a centred anchor give the origin (0, 30).
    return {position_ - offsetWithin(bounds_.size, anchorPoint()), bounds_.size};
}

void CALayer::setFrame(const CGRect& frame) {
    const CGSize size{frame.width(), frame.height()};
    // The inverse of `frame`. Position and bounds change under their own keys, so each may
    // animate, and the scroll origin is kept.
    setPosition(CGPoint{frame.minX(), frame.minY()} + offsetWithin(size, anchorPoint()));
    setBounds({bounds_.origin, size});
}

void CALayer::adjustFrame(const CGRect& frame) {
    if (!extras_)
        return setFrame(frame);
    const auto move = std::ranges::find(extras_->animations, "position", &Extras::Animation::key);
    // The start of the running move shifts as far as the position does: from (0, 0) towards (100,
    // 0), a new position of (120, 0) makes the start (20, 0). An animation without a `to` value
    // ends at the property's own value, and so follows too.
    if (CGPoint* start = move == extras_->animations.end() ? nullptr : std::get_if<CGPoint>(&move->from)) {
        // The position is stored directly, because `setPosition` would replace or end the
        // animation. `setFrame` then finds it in place and has only the bounds to change.
        const CGPoint position = frame.origin + offsetWithin(frame.size, anchorPoint());
        *start = *start + (position - std::exchange(position_, position));
        presentedValueDidChange("position");
    }
    setFrame(frame);
}

void CALayer::setBounds(const CGRect& bounds) {
    if (bounds == bounds_)
        return;
    // Asked before the bounds are stored, since a new animation takes its start from the value
    // shown now.
    const bool animated = willChange("bounds");
    const CGSize oldSize = std::exchange(bounds_, bounds).size;
    // Scrolling alone does not take back `keepContentsThroughResize`.
    if (oldSize != bounds_.size)
        keepsContentsThroughResize_ = false;
    setNeedsRepaint();
    if (needsDisplayOnBoundsChange_)
        setNeedsDisplay();
    if (autoresizesChildren_ && oldSize != bounds_.size)
        autoresizeChildren(oldSize, animated);
}

// Children that eased into place on their own would trail behind every resize of the window.
void CALayer::autoresizeChildren(CGSize oldSize, bool animated) {
    // Lasts to the end of the method, past the loop. When this layer's own bounds animate it stays
    // empty, and the children may animate along.
    std::optional<CATransaction::WithoutActions> atOnce;
    if (!animated)
        atOnce.emplace();
    forEachChild([&](CALayer& child) {
        if (!child.autoresizingMask_.isEmpty())
            child.setFrame(autoresizedFrame(child.frame(), child.autoresizingMask_, oldSize, bounds_.size));
    });
}

void CALayer::setAutoresizingMask(CAAutoresizingMask mask) {
    autoresizingMask_ = mask;
    // The flag is only ever raised. Clearing a mask leaves it set, which costs just a walk over
    // the children, as `autoresizeChildren` checks each mask itself.
    if (superlayer_ && !mask.isEmpty())
        superlayer_->autoresizesChildren_ = true;
}

void CALayer::setPosition(CGPoint position) {
    change(position_, position, "position");
}

CGPoint CALayer::anchorPoint() const {
    return rare().anchorPoint;
}

void CALayer::setAnchorPoint(CGPoint point) {
    changeRare(&Rare::anchorPoint, point, "anchorPoint");
}

const CATransform3D& CALayer::transform() const {
    return rare().transform;
}

void CALayer::setTransform(const CATransform3D& transform) {
    changeRare(&Rare::transform, transform, "transform");
}

void CALayer::setGeometryFlipped(bool flipped) {
    if (flipped == geometryFlipped_)
        return;
    geometryFlipped_ = flipped;
    setNeedsRepaint();
}

CGAffineTransform CALayer::transformToSuperlayer() const {
    const CGPoint anchor = offsetWithin({bounds_.width(), bounds_.height()}, anchorPoint());
    // Moves the anchor point to the origin, so that `transform` acts about it; the position is
    // added last.
    CGAffineTransform result = CGAffineTransform::translation(-bounds_.minX() - anchor.x, -bounds_.minY() - anchor.y);
    // Mirrors y within the bounds. For a height of 100 with a centred anchor, y = 100 goes to -50
    // and y = 0 to 50.
    if (geometryFlipped_) {
        result.d = -1;
        result.ty = bounds_.maxY() - anchor.y;
    }
    // Without extras the transform is the default one.
    if (extras_)
        result = result.concatenating(transform().affineTransform());
    result.tx += position_.x;
    result.ty += position_.y;
    return result;
}

void CALayer::setHidden(bool hidden) {
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    setNeedsRepaint();
}

void CALayer::setOpacity(float opacity) {
    change(opacity_, opacity, "opacity");
}

void CALayer::setMasksToBounds(bool masks) {
    if (masks == masksToBounds_)
        return;
    masksToBounds_ = masks;
    setNeedsRepaint();
}

const std::optional<CGColor>& CALayer::backgroundColor() const {
    return surface().backgroundColor;
}

void CALayer::setBackgroundColor(const std::optional<CGColor>& color) {
    changeSurface(&Surface::backgroundColor, color, "backgroundColor");
}

CGFloat CALayer::cornerRadius() const {
    return surface().cornerRadius;
}

void CALayer::setCornerRadius(CGFloat radius) {
    changeSurface(&Surface::cornerRadius, radius, "cornerRadius");
}

CACornerMask CALayer::maskedCorners() const {
    return surface().maskedCorners;
}

void CALayer::setMaskedCorners(CACornerMask corners) {
    changeSurface(&Surface::maskedCorners, corners);
}

CGPath CALayer::outline(CGFloat inset) const {
    using enum CACorner;
    const Surface& surface = this->surface();
    const CGFloat largest = std::min(bounds_.width(), bounds_.height()) / 2;
    // The radius is limited before the inset is taken off: bounds of 100 by 40, radius 30 and
    // inset 5 give 20 - 5 = 15. Square corners stay square even with a negative inset.
    const CGFloat radius =
        surface.cornerRadius > 0 ? std::fmax(0, std::fmin(surface.cornerRadius, largest) - inset) : 0;
    const auto radiusOf = [&](CACorner corner) { return surface.maskedCorners.contains(corner) ? radius : 0; };
    return CGPath::roundedRect(bounds_.insetBy(inset, inset), CGCornerRadii{
                                                                  .minXMinY = radiusOf(layerMinXMinYCorner),
                                                                  .maxXMinY = radiusOf(layerMaxXMinYCorner),
                                                                  .maxXMaxY = radiusOf(layerMaxXMaxYCorner),
                                                                  .minXMaxY = radiusOf(layerMinXMaxYCorner),
                                                              });
}

const std::optional<CGColor>& CALayer::borderColor() const {
    return rare().borderColor;
}

void CALayer::setBorderColor(const std::optional<CGColor>& color) {
    changeRare(&Rare::borderColor, color, "borderColor");
}

CGFloat CALayer::borderWidth() const {
    return rare().borderWidth;
}

void CALayer::setBorderWidth(CGFloat width) {
    changeRare(&Rare::borderWidth, width, "borderWidth");
}

const std::optional<CGColor>& CALayer::shadowColor() const {
    return rare().shadowColor;
}

void CALayer::setShadowColor(const std::optional<CGColor>& color) {
    changeRare(&Rare::shadowColor, color, "shadowColor");
}

float CALayer::shadowOpacity() const {
    return rare().shadowOpacity;
}

void CALayer::setShadowOpacity(float opacity) {
    changeRare(&Rare::shadowOpacity, opacity, "shadowOpacity");
}

CGSize CALayer::shadowOffset() const {
    return rare().shadowOffset;
}

void CALayer::setShadowOffset(CGSize offset) {
    changeRare(&Rare::shadowOffset, offset, "shadowOffset");
}

CGFloat CALayer::shadowRadius() const {
    return rare().shadowRadius;
}

void CALayer::setShadowRadius(CGFloat radius) {
    changeRare(&Rare::shadowRadius, radius, "shadowRadius");
}

void CALayer::setShouldRasterize(bool rasterizes) {
    if (rasterizes == shouldRasterize_)
        return;
    shouldRasterize_ = rasterizes;
    setNeedsRepaint();
}

CGFloat CALayer::rasterizationScale() const {
    return rare().rasterizationScale;
}

void CALayer::setRasterizationScale(CGFloat scale) {
    changeRare(&Rare::rasterizationScale, scale);
}

void CALayer::setNeedsDisplay() {
    // The copy may show what is about to be redrawn.
    if (extras_)
        extras_->presentation = nullptr;
    // Updating properties during `display` may lead back here, through a change of bounds for one,
    // and would otherwise ask for another display frame after frame.
    if (displaying_)
        return;
    needsDisplay_ = true;
    setTreeNeedsDisplay();
}

void CALayer::displayIfNeeded() {
    if (!needsDisplay_)
        return;
    // `display` calls out to the delegate, which may let go of the layer.
    const Ref keep = this;
    needsDisplay_ = false;
    displaying_ = true;
    display();
    displaying_ = false;
}

void CALayer::display() {
    const Ref keep = this;
    if (delegate_)
        delegate_->displayLayer(*this);
    const bool draws = !delegate_ || delegate_->layerDraws(*this);
    // With nothing drawn before or now, no commit is needed. If there were contents, going on lets
    // them be dropped.
    if (!draws && !hasContents_)
        return;
    hasContents_ = draws;
    contentsChanged_ = contentsAreStale_ = true;
    setNeedsCommit();
}

void CALayer::draw(CGContext& context) {
    if (delegate_)
        delegate_->drawLayer(*this, context);
}

void CALayer::setContentsOverflow(CGSize overflow) {
    // Rounds up, so 10.2 becomes 11, and stops at 65535, the most the field holds. Negative
    // lengths and NaN give 0.
    const auto wholePoints = [](CGFloat length) {
        return static_cast<std::uint16_t>(length > 0 ? std::min<CGFloat>(std::ceil(length), UINT16_MAX) : 0);
    };
    change(horizontalOverflow_, wholePoints(overflow.width));
    change(verticalOverflow_, wholePoints(overflow.height));
}

// The tree's mark stays while the layer displays, so that marking its sublayers does not climb any further.
void CALayer::displayTree() {
    displayIfNeeded();
    // Cleared before going down, so that a child marked from here on marks the tree anew up to the
    // root.
    treeNeedsDisplay_ = needsDisplay_;
    // Most often, and all the way down a deep tree, one child is marked, which needs no list.
    Ref<CALayer> first;
    // Children are gathered before any is displayed, because displaying calls out and may change
    // the tree. The references keep them alive, and the checks on `superlayer_` skip those taken
    // away meanwhile.
    SmallBlockVector<Ref<CALayer>> others;
    forEachMarkedChild([](const CALayer& child) { return child.treeNeedsDisplay_; },
                       [&](CALayer& child) {
                           if (first)
                               others.emplace_back(&child);
                           else
                               first = &child;
                       });
    if (first && first->superlayer_ == this)
        first->displayTree();
    for (const auto& child : others)
        if (child->superlayer_ == this)
            child->displayTree();
}

// Places are counted again only when marked siblings need putting in order after sublayers came or went in between.
void CALayer::sortByPlace(std::vector<CALayer*>& children) {
    if (placesAreStale_)
        for (std::size_t place = 0; place < sublayers_.size(); ++place)
            sublayers_[place]->place_ = static_cast<std::uint32_t>(place);
    placesAreStale_ = false;
    const CALayer* const first = mask();
    // The mask sorts before the sublayers with key 0, and they follow from 1. The wider type keeps
    // the added 1 from wrapping.
    std::ranges::sort(children, {},
                      [first](const CALayer* child) { return child == first ? 0 : std::uint64_t{child->place_} + 1; });
}

void CALayer::listWithSuperlayer() {
    // A child is linked once, however many marks it gets.
    if (!superlayer_ || isListed_)
        return;
    isListed_ = true;
    linkMarked(&CALayer::marks_, *superlayer_, *this);
}

void CALayer::unlistFromSuperlayer() {
    if (!isListed_)
        return;
    isListed_ = false;
    // Needs `superlayer_` to be set still.
    unlinkMarked(&CALayer::marks_, *superlayer_, *this);
}

void CALayer::forgetUnmarkedChildren() {
    // The links of a child that is no longer listed are left as they are, and set anew when it is listed again.
    for (CALayer* child = std::exchange(marks_.firstChild, nullptr); child;) {
        // Read first, since linking the child again changes its links.
        CALayer* const next = child->marks_.next;
        if (child->needsCommit_ || child->treeNeedsDisplay_)
            linkMarked(&CALayer::marks_, *this, *child);
        else
            child->isListed_ = false;
        child = next;
    }
}

void CALayer::setNeedsRepaint() {
    // The copy was made from the values before this change.
    if (extras_)
        extras_->presentation = nullptr;
    needsRepaint_ = true;
    setNeedsCommit();
}

// A marked layer's ancestors are marked already, and its compositor has been told.
void CALayer::setNeedsCommit() {
    if (needsCommit_)
        return;
    needsCommit_ = true;
    listWithSuperlayer();
    // Just the root asks for a frame, as the compositor is looked up there.
    if (superlayer_)
        superlayer_->setNeedsCommit();
    else
        requestFrame();
}

// Climbs like `setNeedsCommit`, but for layers awaiting display; `displayTree` follows these marks
// down.
void CALayer::setTreeNeedsDisplay() {
    if (treeNeedsDisplay_)
        return;
    treeNeedsDisplay_ = true;
    listWithSuperlayer();
    if (superlayer_)
        superlayer_->setTreeNeedsDisplay();
    else
        requestFrame();
}

void CALayer::requestFrame() {
    // A tree that no compositor shows keeps its marks and asks for nothing.
    if (extras_ && extras_->compositor)
        extras_->compositor->requestFrame();
}

const LayerProperty* CALayer::property(std::string_view key) const {
    return LayerProperty::find(properties, key);
}

CAValue CALayer::value(std::string_view key) const {
    // Built-in keys win over custom ones; a key that was never set gives an absent value.
    if (const LayerProperty* builtIn = property(key))
        return builtIn->get(*this);
    if (extras_)
        if (const auto found = extras_->customValues.find(key); found != extras_->customValues.end())
            return found->second;
    return {};
}

void CALayer::setValue(const CAValue& value, std::string_view key) {
    if (const LayerProperty* builtIn = property(key))
        return builtIn->set(*this, value);
    // Compares with the value of its own, not the one presented in mid-animation.
    if (value == this->value(key))
        return;
    // Comes before storing, so that an animation can start from the old value.
    willChange(key);
    // Also sees to it that the extras exist, which `presentedValueDidChange` relies on.
    extras().customValues[std::string(key)] = value;
    presentedValueDidChange(key);
}

bool CALayer::needsDisplayForKey(std::string_view) const {
    return false;
}

Ref<CABasicAnimation> CALayer::action(std::string_view key) {
    if (delegate_ && !delegate_->layerShouldAnimate(*this, key))
        return nullptr;
    if (auto animation = defaultAction(key))
        return animation;
    // Custom keys animate only if `defaultAction` or an override of `action` provides for it.
    if (key == "path" || !property(key))
        return nullptr;
    // Without values of its own, the animation runs from what is shown to the property's new
    // value, and its duration of 0 leaves the length to the transaction.
    auto animation = make<CABasicAnimation>();
    animation->setTimingFunction(CATransaction::animationTimingFunction().value_or(
        CAMediaTimingFunction::named(CAMediaTimingFunctionName::default_)));
    return animation;
}

Ref<CABasicAnimation> CALayer::defaultAction(std::string_view) const {
    return nullptr;
}

/// Starts the action for a property, or else ends its animation, and tells which.
bool CALayer::willChange(std::string_view key) {
    if (key.empty())
        return false;
    // Must run before the new value is stored. A root layer, or one not yet committed, changes at
    // once.
    if (committed_ && superlayer_ && !CATransaction::disableActions()) {
        if (const auto animation = action(key); animation && FrameAnimation::wouldAnimate(animation.get())) {
            addAnimation(*animation, key);
            return true;
        }
    }
    removeAnimation(key);
    return false;
}

void CALayer::addAnimation(const CABasicAnimation& animation, std::string_view key) {
    // Copied, since the key may view a string that goes away with the replaced animation.
    const std::string name(key), keyPath = animation.keyPath().empty() ? name : animation.keyPath();
    const auto step = [name](CALayer& self, CGFloat progress) { self.animationDidStep(name, progress); };
    Extras::Animation added{
        .key = name,
        .keyPath = keyPath,
        .from = isAbsent(animation.fromValue()) ? shown().value(keyPath) : animation.fromValue(),
        .to = animation.toValue(),
        .frames = make<FrameAnimation>(weakly(this, step), &animation),
    };
    removeAnimation(name);
    extras().animations.push_back(std::move(added));
    presentedValueDidChange(keyPath);
}

void CALayer::removeAnimation(std::string_view key) {
    if (!extras_)
        return;
    const auto found = std::ranges::find(extras_->animations, key, &Extras::Animation::key);
    if (found == extras_->animations.end())
        return;
    // Copied because erasing destroys the string, and the key path is still needed to mark the
    // jump to the property's own value.
    const std::string keyPath = found->keyPath;
    extras_->animations.erase(found);
    presentedValueDidChange(keyPath);
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    if (extras_)
        for (const auto& animation : extras_->animations)
            keys.push_back(animation.key);
    return keys;
}

void CALayer::animationDidStep(std::string_view key, CGFloat progress) {
    // Steps must come only while the animation is listed, as the result of the search is used
    // directly.
    auto& animation = *std::ranges::find(extras_->animations, key, &Extras::Animation::key);
    // At the last step the animation is removed rather than shown at its end, so the property's
    // own value appears even if `to` differs.
    if (!animation.frames->isRunning())
        return removeAnimation(key);
    animation.progress = progress;
    presentedValueDidChange(animation.keyPath);
}

// Needs the extras to exist. A built-in property is repainted; a custom one has an effect only if
// `needsDisplayForKey` says so, and then the contents are redrawn.
void CALayer::presentedValueDidChange(std::string_view keyPath) {
    extras_->presentation = nullptr;
    if (property(keyPath))
        setNeedsRepaint();
    if (needsDisplayForKey(keyPath))
        setNeedsDisplay();
}

Ref<CALayer> CALayer::makeCopy() const {
    return make<CALayer>(*this);
}

Ref<CALayer> CALayer::presentation() const {
    if (!extras_ || extras_->animations.empty())
        return nullptr;
    if (!extras_->presentation) {
        const Ref<CALayer> copy = makeCopy();
        // Applied in the order they were added, so of two animations on one key path the later one
        // wins. A missing `to` is read from the layer itself, not from the copy.
        for (const auto& animation : extras_->animations) {
            const CAValue to = isAbsent(animation.to) ? value(animation.keyPath) : animation.to;
            copy->setValue(interpolate(animation.from, to, animation.progress), animation.keyPath);
        }
        extras_->presentation = copy;
    }
    return extras_->presentation;
}

const CALayer& CALayer::presented() const {
    // The reference held in the extras keeps the copy alive after the temporary one is gone, but
    // just until the next change drops it, so the result must not be kept across changes.
    const CALayer* copy = presentation().get();
    return copy ? *copy : *this;
}

}  // namespace NuvriUIKit
