/*
 * Holds the terms of a layout constraint and passes changes on to the layout engine of the view
 * that owns it. Activation finds the owner from the two items, and didChange() reaches the engine
 * through that owner, so changes to an inactive constraint are merely stored. Multipliers other
 * than 1 and running animations live in two tables keyed by the constraint's address, with a flag
 * in the constraint saying whether it has an entry. The flags and the tables must change together.
 */
#include "platform/views/layout/NSLayoutConstraint.h"

#include "platform/layers/FrameAnimation.h"
#include "platform/views/NSView.h"
#include "platform/views/layout/internal/LayoutEngine.h"
#include "platform/views/layout/internal/ViewLayout.h"

#include <cxxabi.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <typeinfo>
#include <unordered_map>

namespace NuvriUIKit {
namespace {

// Indexed by the value of NSLayoutAttribute, so the order must match the order of its cases.
constexpr std::array attributeNames{"notAnAttribute", "left",         "right",        "top",    "bottom",
                                    "leading",        "trailing",     "width",        "height", "centerX",
                                    "centerY",        "lastBaseline", "firstBaseline"};
// Indexed by the relation plus one, since the relations run from -1 to 1.
constexpr std::array relationSigns{" <= ", " == ", " >= "};

// Few constraints ever move, so the others carry no room for it.
std::unordered_map<const NSLayoutConstraint*, Ref<FrameAnimation>>& animations() {
    // The table is never destroyed, so constraints that die while the program exits can still look
    // themselves up in it.
    static auto& table = *new std::unordered_map<const NSLayoutConstraint*, Ref<FrameAnimation>>;
    return table;
}

// Few constraints scale their second item, so the others carry no room for the factor either.
std::unordered_map<const NSLayoutConstraint*, CGFloat>& multipliers() {
    static auto& table = *new std::unordered_map<const NSLayoutConstraint*, CGFloat>;
    return table;
}

// Prefers the view's identifier and falls back on the name of its dynamic class without
// namespaces, so that `NuvriUIKit::NSView` becomes `NSView`.
std::string nameOf(const NSView* view) {
    if (!view)
        return "nothing";
    if (!view->identifier().empty())
        return view->identifier();
    const char* const mangled = typeid(*view).name();
    // The demangled name is allocated with malloc, hence the deleter; it is null on failure, and
    // then the mangled name serves.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                            &std::free);
    const std::string name = plain ? plain.get() : mangled;
    // When there is no colon, `rfind` gives `npos`, and adding one wraps to 0, which keeps the
    // whole name.
    return name.substr(name.rfind(':') + 1);
}

std::string nameOf(const NSView* view, NSLayoutAttribute attribute) {
    return nameOf(view) + "." + attributeNames[static_cast<std::size_t>(attribute)];
}

}  // namespace

std::string description(NSLayoutAttribute attribute) {
    return attributeNames[static_cast<std::size_t>(attribute)];
}

// A slack priority of zero or less stays 0, which means none; clamping it as well would turn it
// into 1 and switch the slack on.
NSLayoutConstraint::NSLayoutConstraint(const Terms& terms)
    : firstItem_(terms.item), constant_(terms.constant),
      slackPriority_(terms.slackPriority > 0 ? NSLayoutPriorities::clamped(terms.slackPriority) : 0),
      firstAttribute_(terms.attribute), relation_(terms.relation), measuresFromFarEnd_(terms.measuresFromFarEnd) {
    // A second item counts only together with an attribute; with just one of the two, both stay
    // unset.
    if (terms.toItem && terms.toAttribute != NSLayoutAttribute::notAnAttribute) {
        secondItem_ = CompactWeak<NSView>(terms.toItem);
        secondAttribute_ = terms.toAttribute;
    }
    if (terms.multiplier != 1) {
        multipliers()[this] = terms.multiplier;
        isScaled_ = true;
    }
}

// Both tables must lose their entries here, or a later constraint at the same address could meet
// them.
NSLayoutConstraint::~NSLayoutConstraint() {
    endAnimation();
    if (isScaled_)
        multipliers().erase(this);
}

CGFloat NSLayoutConstraint::multiplier() const {
    return isScaled_ ? multipliers().at(this) : 1;
}

void NSLayoutConstraint::activate(const NSLayoutConstraints& constraints) {
    for (const auto& constraint : constraints)
        constraint->setActive(true);
}

void NSLayoutConstraint::deactivate(const NSLayoutConstraints& constraints) {
    for (const auto& constraint : constraints)
        constraint->setActive(false);
}

NSView* NSLayoutConstraint::firstItem() const {
    return firstItem_.get();
}

NSView* NSLayoutConstraint::secondItem() const {
    return secondItem_.get();
}

NSLayoutConstraint::Terms NSLayoutConstraint::terms() const {
    return {firstItem(),  firstAttribute_, relation_,      secondItem(),       secondAttribute_,
            multiplier(), constant_,       slackPriority_, measuresFromFarEnd_};
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    // A running animation would overwrite the new value at its next step, so it has to end first.
    endAnimation();
    moveConstant(constant);
}

// Changes the value without ending the animation, which is why the animation's own steps come
// through here. An equal value does not trouble the engine.
void NSLayoutConstraint::moveConstant(CGFloat constant) {
    if (std::exchange(constant_, constant) != constant)
        didChange();
}

void NSLayoutConstraint::setPriority(NSLayoutPriority priority) {
    priority_ = NSLayoutPriorities::clamped(priority);
    didChange();
}

void NSLayoutConstraint::didChange() {
    if (LayoutEngine* engine = owner_ ? ViewLayout::of(*owner_).notes.engine : nullptr)
        engine->update(*this);
}

// A constraint between two views goes to their common ancestor, and one with a single item to that
// item itself. When the first item is gone or there is no common ancestor, nothing is added.
void NSLayoutConstraint::setActive(bool active) {
    if (active == isActive())
        return;
    if (!active)
        return owner_->removeConstraint(*this);
    NSView* container = firstItem();
    if (container && secondItem())
        container = ViewLayout::commonAncestor(*container, *secondItem());
    if (container)
        container->addConstraint(this);
}

void NSLayoutConstraint::endAnimation() {
    if (!isAnimating_)
        return;
    // The flag is cleared before cancelling, so a nested call returns at once. The extracted entry
    // keeps its reference to the animation until `cancel` has returned.
    isAnimating_ = false;
    animations().extract(this).mapped()->cancel();
}

// Gives, for example, `title.leading == icon.trailing + 8 @750`. A multiplier of 1, a zero
// constant after a second item and the required priority are left out.
std::string NSLayoutConstraint::description() const {
    std::ostringstream text;
    text << nameOf(firstItem(), firstAttribute_) << relationSigns[static_cast<int>(relation_) + 1];
    if (secondAttribute_ == NSLayoutAttribute::notAnAttribute) {
        text << constant_;
    } else {
        if (isScaled_)
            text << multiplier() << " * ";
        text << nameOf(secondItem(), secondAttribute_);
        if (constant_ != 0)
            text << (constant_ < 0 ? " - " : " + ") << std::abs(constant_);
    }
    if (priority_ != NSLayoutPriorities::required)
        text << " @" << priority_;
    return text.str();
}

void NSLayoutConstraint::Animator::setConstant(CGFloat constant) const {
    const CGFloat start = constraint_.constant_;
    // With no distance to cover, one that is not finite, or no animation to run in, the value is
    // set at once, which also ends any earlier animation.
    if (start == constant || !std::isfinite(constant - start) || !FrameAnimation::wouldAnimate())
        return constraint_.setConstant(constant);

    const auto step = [start, constant](NSLayoutConstraint& constraint, CGFloat progress) {
        // From 10 to 30, a progress of 0.25 gives 15.
        constraint.moveConstant(std::lerp(start, constant, progress));
        if (!animations().at(&constraint)->isRunning())
            constraint.endAnimation();
    };
    // The earlier animation is cancelled before its entry is replaced. `start` was read from the
    // current constant, so a move interrupted halfway goes on from where it had got to.
    constraint_.endAnimation();
    animations()[&constraint_] = make<FrameAnimation>(weakly(&constraint_, step));
    constraint_.isAnimating_ = true;
}

}  // namespace NuvriUIKit
