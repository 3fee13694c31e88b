#include "platform/controls/NSStackView.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using enum NSLayoutAttribute;
using enum NSLayoutRelation;
using Terms = NSLayoutConstraint::Terms;

/// The attributes that lie on one axis.
struct Axis {
    NSLayoutAttribute start;
    NSLayoutAttribute end;
    NSLayoutAttribute middle;
    NSLayoutAttribute size;
};

Axis axisOf(NSLayoutOrientation orientation) {
    return orientation == NSLayoutOrientation::horizontal ? Axis{leading, trailing, centerX, width}
                                                          : Axis{top, bottom, centerY, height};
}

NSLayoutOrientation across(NSLayoutOrientation orientation) {
    return orientation == NSLayoutOrientation::horizontal ? NSLayoutOrientation::vertical
                                                          : NSLayoutOrientation::horizontal;
}

// The middle views are centred only in room that nothing else wants.
constexpr NSLayoutPriority centringPriority = 1;

}  // namespace

NSStackView::NSStackView(CGRect frame) : NSView(frame) {
    setNeedsUpdateConstraints();
}

template <class T> void NSStackView::change(T& setting, T value) {
    if (std::exchange(setting, value) != value)
        setNeedsUpdateConstraints();
}

void NSStackView::setOrientation(NSUserInterfaceLayoutOrientation orientation) {
    change(orientation_, orientation);
}

NSLayoutAttribute NSStackView::alignment() const {
    const Axis axis = axisOf(across(orientation_));
    const bool namesSide = axis.size == width && (alignment_ == left || alignment_ == right);
    return namesSide || alignment_ == axis.start || alignment_ == axis.end ? alignment_ : axis.middle;
}

void NSStackView::setAlignment(NSLayoutAttribute alignment) {
    change(alignment_, alignment);
}

void NSStackView::setDistribution(Distribution distribution) {
    change(distribution_, distribution);
}

void NSStackView::setSpacing(CGFloat spacing) {
    if (std::isfinite(spacing))
        change(spacing_, spacing);
}

NSLayoutPriority NSStackView::huggingPriority(NSLayoutOrientation orientation) const {
    return hugging_[static_cast<std::size_t>(orientation)];
}

void NSStackView::setHuggingPriority(NSLayoutPriority priority, NSLayoutOrientation orientation) {
    change(hugging_[static_cast<std::size_t>(orientation)], NSLayoutPriorities::clamped(priority));
}

std::vector<Ref<NSView>> NSStackView::views() const {
    std::vector<Ref<NSView>> views;
    views.reserve(items_.size());
    for (const Item& item : items_)
        views.emplace_back(item.view);
    return views;
}

void NSStackView::addView(Ref<NSView> view, Gravity gravity) {
    insertView(std::move(view), items_.size(), gravity);
}

void NSStackView::insertView(Ref<NSView> view, std::size_t index, Gravity gravity) {
    if (!view)
        return;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (view->superview() != this)
        addSubview(view);
    else
        forget(*view);
    if (view->superview() != this)
        return;
    const auto first = std::ranges::lower_bound(items_, gravity, {}, &Item::gravity);
    const auto last = std::ranges::upper_bound(items_, gravity, {}, &Item::gravity);
    items_.insert(first + std::min<std::size_t>(index, last - first), {view.get(), gravity});
    setNeedsUpdateConstraints();
}

void NSStackView::setViews(const std::vector<Ref<NSView>>& views, Gravity gravity) {
    std::vector<Ref<NSView>> leaving;
    for (const Item& item : items_)
        if (item.gravity == gravity && std::find(views.begin(), views.end(), item.view) == views.end())
            leaving.emplace_back(item.view);
    for (const auto& view : leaving)
        removeView(*view);
    for (const auto& view : views)
        addView(view, gravity);
}

void NSStackView::removeView(NSView& view) {
    if (view.superview() == this)
        view.removeFromSuperview();
}

void NSStackView::willRemoveSubview(NSView& view) {
    forget(view);
}

void NSStackView::subviewDidChangeVisibility(NSView&) {
    setNeedsUpdateConstraints();
}

void NSStackView::forget(const NSView& view) {
    const auto item = std::ranges::find(items_, &view, &Item::view);
    if (item == items_.end())
        return;
    release(*item);
    items_.erase(item);
    setNeedsUpdateConstraints();
}

void NSStackView::release(Item& item) {
    for (Slot* slot : {&item.following, &item.aligned, &item.contained})
        drop(*slot);
}

void NSStackView::updateConstraints() {
    const NSLayoutPriority resistance = commonResistance();
    const Item* previous = nullptr;
    NSView* firstInMiddle = nullptr;
    NSView* lastInMiddle = nullptr;
    for (Item& item : items_) {
        if (item.view->isHidden()) {
            release(item);
            continue;
        }
        arrangeAlong(item, previous);
        arrangeAcross(item, resistance);
        previous = &item;
        if (item.gravity == Gravity::center) {
            firstInMiddle = firstInMiddle ? firstInMiddle : item.view;
            lastInMiddle = item.view;
        }
    }
    closeEnd(previous);
    centre(firstInMiddle, lastInMiddle);
}

void NSStackView::arrangeAlong(Item& item, const Item* previous) {
    const Axis axis = axisOf(orientation_);
    if (previous)
        keepGap(item.following, {item.view, axis.start, equal, previous->view, axis.end, 1, spacing_},
                item.gravity != previous->gravity);
    else
        keepGap(item.following, {item.view, axis.start, equal, this, axis.start}, item.gravity != Gravity::leading);
}

void NSStackView::closeEnd(const Item* last) {
    const Axis axis = axisOf(orientation_);
    if (last) {
        keepGap(closing_, {this, axis.end, equal, last->view, axis.end}, last->gravity != Gravity::trailing);
        drop(collapsing_);
        return;
    }
    const auto collapse = [this](Slot& slot, NSLayoutOrientation orientation) {
        const Axis axis = axisOf(orientation);
        keep(slot, {this, axis.end, greaterThanOrEqual, this, axis.start, 1, 0, huggingPriority(orientation)});
    };
    collapse(closing_, orientation_);
    collapse(collapsing_, across(orientation_));
}

void NSStackView::keepGap(Slot& slot, Terms terms, bool isBetweenGravities) {
    if (isBetweenGravities && distribution_ == Distribution::gravityAreas) {
        terms.relation = greaterThanOrEqual;
        terms.slackPriority = huggingPriority(orientation_);
    }
    keep(slot, terms);
}

// How firmly all of the views keep their size across the stack, and at least as firmly as views do by default.
NSLayoutPriority NSStackView::commonResistance() const {
    NSLayoutPriority least = NSLayoutPriorities::required;
    for (const Item& item : items_)
        least = std::min(least, item.view->contentCompressionResistancePriority(across(orientation_)));
    return std::max(least, NSLayoutPriorities::defaultHigh);
}

void NSStackView::arrangeAcross(Item& item, NSLayoutPriority resistance) {
    const NSLayoutOrientation orientation = across(orientation_);
    const NSLayoutAttribute size = axisOf(orientation).size;

    // Clinging to a view that will not be stretched would crush its larger neighbours down to its size instead.
    NSLayoutPriority hugging = huggingPriority(orientation);
    if (const NSLayoutPriority own = item.view->contentHuggingPriority(orientation);
        own >= NSLayoutPriorities::defaultHigh)
        hugging = std::min(hugging, std::min(own, resistance) - 1);

    keep(item.aligned, {item.view, alignment(), equal, this, alignment()});
    keep(item.contained, {item.view, size, lessThanOrEqual, this, size, 1, 0, hugging});
}

void NSStackView::centre(NSView* first, NSView* last) {
    const Axis axis = axisOf(orientation_);
    if (!first || distribution_ != Distribution::gravityAreas)
        drop(centring_);
    else if (first == last)
        keep(centring_, {first, axis.middle, equal, this, axis.middle}, centringPriority);
    else
        keep(centring_,
             {.item = first,
              .attribute = axis.start,
              .toItem = last,
              .toAttribute = axis.end,
              .measuresFromFarEnd = true},
             centringPriority);
}

void NSStackView::keep(Slot& slot, const Terms& terms, NSLayoutPriority priority) {
    if (slot && slot->isActive()) {
        slot->setConstant(terms.constant);
        if (slot->terms() == terms)
            return;
    }
    drop(slot);
    slot = make<NSLayoutConstraint>(terms);
    slot->setPriority(priority);
    addConstraint(slot);
}

void NSStackView::drop(Slot& slot) {
    if (const Slot constraint = std::exchange(slot, nullptr))
        constraint->setActive(false);
}

}  // namespace NuvriUIKit
