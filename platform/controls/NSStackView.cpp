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

// Below this many views, looking along the lanes costs less than keeping an index.
constexpr std::size_t fewViews = 16;

}  // namespace

NSStackView::NSStackView(CGRect frame) : NSView(frame) {
    setNeedsUpdateConstraints();
}

template <class T> void NSStackView::change(T& setting, T value) {
    if (std::exchange(setting, value) != value) {
        needsFullUpdate_ = true;
        setNeedsUpdateConstraints();
    }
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
    views.reserve(lanes_[0].size() + lanes_[1].size() + lanes_[2].size());
    for (const Lane& lane : lanes_)
        for (const Item& item : lane)
            views.emplace_back(item.view);
    return views;
}

void NSStackView::addView(Ref<NSView> view, Gravity gravity) {
    insertView(std::move(view), lanes_[std::size_t(gravity)].size(), gravity);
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
    // Counted from the nearer end, so that adding at either end costs the same in a stack of any length.
    Lane& lane = lanes_[std::size_t(gravity)];
    index = std::min(index, lane.size());
    const auto before = index <= lane.size() / 2 ? std::next(lane.begin(), std::ptrdiff_t(index))
                                                 : std::prev(lane.end(), std::ptrdiff_t(lane.size() - index));
    const auto place = lane.insert(before, {view.get(), gravity});
    place->resistance = view->contentCompressionResistancePriority(across(orientation_));
    countResistance(place->resistance, 1);
    remember(place);
    noteChange(place);
}

void NSStackView::setViews(const std::vector<Ref<NSView>>& views, Gravity gravity) {
    std::vector<Ref<NSView>> leaving;
    for (const Item& item : lanes_[std::size_t(gravity)])
        if (std::find(views.begin(), views.end(), item.view) == views.end())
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

void NSStackView::subviewDidChangeVisibility(NSView& view) {
    if (const auto place = find(view))
        noteChange(*place);
}

void NSStackView::subviewDidChangeLayoutPriority(NSView& view) {
    if (find(view))
        note(view);
}

void NSStackView::note(const NSView& view) {
    if (!needsFullUpdate_)
        changed_.push_back(&view);
    knowsChanges_ = true;
    setNeedsUpdateConstraints();
}

std::optional<NSStackView::Lane::iterator> NSStackView::find(const NSView& view) {
    if (!places_.empty()) {
        const auto found = places_.find(&view);
        return found == places_.end() ? std::nullopt : std::optional(found->second);
    }
    for (Lane& lane : lanes_)
        for (auto place = lane.begin(); place != lane.end(); ++place)
            if (place->view == &view)
                return place;
    return std::nullopt;
}

void NSStackView::remember(Lane::iterator place) {
    if (!places_.empty()) {
        places_.emplace(place->view, place);
        return;
    }
    if (lanes_[0].size() + lanes_[1].size() + lanes_[2].size() <= fewViews)
        return;
    for (Lane& lane : lanes_)
        for (auto item = lane.begin(); item != lane.end(); ++item)
            places_.emplace(item->view, item);
}

// A view that comes, goes, shows or hides changes its own constraints and the gap before the next view shown.
void NSStackView::noteChange(Lane::iterator place) {
    note(*place->view);
    if (const Item* next = visibleAfter(place->gravity, std::next(place)))
        note(*next->view);
}

void NSStackView::forget(const NSView& view) {
    const auto place = find(view);
    if (!place)
        return;
    Item& item = **place;
    if (const Item* next = visibleAfter(item.gravity, std::next(*place)))
        note(*next->view);
    else
        note(view);
    countResistance(item.resistance, -1);
    release(item);
    places_.erase(item.view);
    lanes_[std::size_t(item.gravity)].erase(*place);
}

void NSStackView::release(Item& item) {
    for (Slot* slot : {&item.following, &item.aligned, &item.contained})
        drop(*slot);
}

NSStackView::Item* NSStackView::visibleBefore(Gravity gravity, Lane::iterator place) {
    for (std::size_t lane = std::size_t(gravity);;) {
        while (place != lanes_[lane].begin())
            if (!(--place)->view->isHidden())
                return &*place;
        if (lane == 0)
            return nullptr;
        place = lanes_[--lane].end();
    }
}

NSStackView::Item* NSStackView::visibleAfter(Gravity gravity, Lane::iterator place) {
    for (std::size_t lane = std::size_t(gravity);;) {
        for (; place != lanes_[lane].end(); ++place)
            if (!place->view->isHidden())
                return &*place;
        if (++lane == lanes_.size())
            return nullptr;
        place = lanes_[lane].begin();
    }
}

// A stack that is told only that it must update goes over all of its views; one that knows which views changed goes
// over those alone, unless the common resistance moved.
void NSStackView::updateConstraints() {
    needsFullUpdate_ |= !std::exchange(knowsChanges_, false);
    if (needsFullUpdate_) {
        for (Lane& lane : lanes_)
            for (Item& item : lane)
                readResistance(item);
    } else {
        for (const NSView* view : changed_)
            if (const auto place = find(*view))
                readResistance(**place);
    }
    const NSLayoutPriority resistance = commonResistance();
    needsFullUpdate_ |= std::exchange(arrangedResistance_, resistance) != resistance;

    if (needsFullUpdate_) {
        const Item* previous = nullptr;
        for (Lane& lane : lanes_)
            for (Item& item : lane) {
                arrange(item, previous, resistance);
                previous = item.view->isHidden() ? previous : &item;
            }
    } else {
        for (const NSView* view : changed_)
            if (const auto place = find(*view))
                arrange(**place, visibleBefore((*place)->gravity, *place), resistance);
    }
    changed_.clear();
    needsFullUpdate_ = false;

    Lane& middle = lanes_[std::size_t(Gravity::center)];
    const Item* firstInMiddle = visibleAfter(Gravity::center, middle.begin());
    const Item* lastInMiddle = visibleBefore(Gravity::center, middle.end());
    const bool hasMiddle = firstInMiddle && firstInMiddle->gravity == Gravity::center;
    closeEnd(visibleBefore(Gravity::trailing, lanes_[std::size_t(Gravity::trailing)].end()));
    centre(hasMiddle ? firstInMiddle->view : nullptr, hasMiddle ? lastInMiddle->view : nullptr);
}

void NSStackView::arrange(Item& item, const Item* previous, NSLayoutPriority resistance) {
    if (item.view->isHidden()) {
        release(item);
        return;
    }
    arrangeAlong(item, previous);
    arrangeAcross(item, resistance);
}

void NSStackView::readResistance(Item& item) {
    const NSLayoutPriority resistance = item.view->contentCompressionResistancePriority(across(orientation_));
    if (resistance == item.resistance)
        return;
    countResistance(item.resistance, -1);
    countResistance(resistance, 1);
    item.resistance = resistance;
}

void NSStackView::countResistance(NSLayoutPriority priority, std::ptrdiff_t change) {
    auto entry =
        std::ranges::lower_bound(resistances_, priority, {}, &std::pair<NSLayoutPriority, std::ptrdiff_t>::first);
    if (entry == resistances_.end() || entry->first != priority)
        entry = resistances_.insert(entry, {priority, 0});
    entry->second += change;
    if (entry->second == 0)
        resistances_.erase(entry);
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
    const NSLayoutPriority least = resistances_.empty() ? NSLayoutPriorities::required : resistances_.front().first;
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
