/*
 * Lays out views in a row or column by making constraints for them and adjusting these as views
 * come, go, hide or change priority. Such changes only note the views concerned and ask for an
 * update; updateConstraints() then goes over those views, or over all of them when a setting or
 * the common resistance has moved. The items stay sorted by gravity, which insertView() maintains
 * and the binary searches need. Each item has slots for its own constraints, while the stack holds
 * those that close its end and centre its middle.
 */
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

struct NSStackView::Ledger {
    /// Where each view is among the items, once there are more than a few; made again after a change in the middle.
    std::unordered_map<const NSView*, std::size_t> places;
    // True until find() builds the index, and again once a place before the last has changed,
    // since the views after it have then moved.
    bool placesAreStale = true;
};

NSStackView::NSStackView(CGRect frame) : NSView(frame) {
    // An empty stack needs constraints too: closeEnd() draws it together to no size.
    setNeedsUpdateConstraints();
}

NSStackView::~NSStackView() = default;

NSStackView::Ledger& NSStackView::ledger() {
    if (!ledger_)
        ledger_ = std::make_unique<Ledger>();
    return *ledger_;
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
    // An attribute that does not fit the cross axis reads as the middle, but the stored one is
    // kept. In a vertical stack, top gives centerX, and it is top again once the stack turns
    // horizontal.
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
    // NaN never equals itself, so change() would take it for a new value each time and ask for an
    // update.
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
    // A view that did not become a subview must not be listed, or constraints would be made for a
    // view outside the stack.
    if (view->superview() != this)
        return;
    // The index counts within the gravity's own group and is cut to its length. With two leading
    // and three center views, index 1 for center gives place 3, and index 9 gives place 5.
    // addView() passes the count of all items and so lands at the group's end.
    const auto first = std::ranges::lower_bound(items_, gravity, {}, &Item::gravity);
    const auto last = std::ranges::upper_bound(items_, gravity, {}, &Item::gravity);
    const auto place = items_.insert(first + std::min<std::size_t>(index, last - first), {view.get(), gravity});
    // The tally gets the very value that the item stores, because forget() and readResistance()
    // later take that value off again.
    place->resistance = view->contentCompressionResistancePriority(across(orientation_));
    countResistance(place->resistance, 1);
    const auto at = static_cast<std::size_t>(place - items_.begin());
    if (ledger_ && !ledger_->placesAreStale && at + 1 == items_.size())
        ledger_->places.emplace(view.get(), at);
    else if (ledger_)
        ledger_->placesAreStale = true;
    noteChange(at);
}

void NSStackView::setViews(const std::vector<Ref<NSView>>& views, Gravity gravity) {
    // Collected first, because removing a view alters items_ through willRemoveSubview(). The
    // views that stay are then added anew, each moving to the end of its group, which yields the
    // order of the list. A view listed twice ends at its last place: A, B, A gives B, A.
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

// removeView() leaves items_ alone and relies on this call, which also catches a view that is
// taken out directly.
void NSStackView::willRemoveSubview(NSView& view) {
    forget(view);
}

void NSStackView::subviewDidChangeVisibility(NSView& view) {
    if (const auto index = find(view))
        noteChange(*index);
}

void NSStackView::subviewDidChangeLayoutPriority(NSView& view) {
    if (find(view))
        note(view);
}

void NSStackView::note(const NSView& view) {
    // The pointers serve as keys: the update looks each one up with find() and passes over those
    // that are no longer items.
    if (!needsFullUpdate_)
        changed_.push_back(&view);
    // Tells the next update that changed_ accounts for the request. A bare
    // setNeedsUpdateConstraints() leaves this false and so leads to a full pass.
    knowsChanges_ = true;
    setNeedsUpdateConstraints();
}

// A few views are quicker to look along than to index. Views that come or go at the end keep the index as it is.
std::optional<std::size_t> NSStackView::find(const NSView& view) {
    if (items_.size() > fewViews && ledger().placesAreStale) {
        ledger_->places.clear();
        for (std::size_t index = 0; index < items_.size(); ++index)
            ledger_->places.emplace(items_[index].view, index);
        ledger_->placesAreStale = false;
    }
    if (ledger_ && !ledger_->placesAreStale) {
        const auto found = ledger_->places.find(&view);
        return found == ledger_->places.end() ? std::nullopt : std::optional(found->second);
    }
    const auto found = std::ranges::find(items_, &view, &Item::view);
    return found == items_.end() ? std::nullopt : std::optional(std::size_t(found - items_.begin()));
}

// A view that comes, goes, shows or hides changes its own constraints and the gap before the next view shown.
void NSStackView::noteChange(std::size_t index) {
    note(*items_[index].view);
    if (const Item* next = visibleAfter(index + 1))
        note(*next->view);
}

void NSStackView::forget(const NSView& view) {
    const auto index = find(view);
    if (!index)
        return;
    Item& item = items_[*index];
    // The next visible view loses what its gap was measured from. Without one, the leaving view
    // itself is noted, so that the update runs by the list and closeEnd() ties the stack's end to
    // the view that is now last.
    if (const Item* next = visibleAfter(*index + 1))
        note(*next->view);
    else
        note(view);
    countResistance(item.resistance, -1);
    release(item);
    if (ledger_ && !ledger_->placesAreStale && *index + 1 == items_.size())
        ledger_->places.erase(item.view);
    else if (ledger_)
        ledger_->placesAreStale = true;
    items_.erase(items_.begin() + std::ptrdiff_t(*index));
}

void NSStackView::release(Item& item) {
    for (Slot* slot : {&item.following, &item.aligned, &item.contained})
        drop(*slot);
}

// Looks strictly before the index, so items_.size() finds the last visible view. visibleAfter()
// starts at the index itself.
NSStackView::Item* NSStackView::visibleBefore(std::size_t index) {
    while (index-- > 0)
        if (!items_[index].view->isHidden())
            return &items_[index];
    return nullptr;
}

NSStackView::Item* NSStackView::visibleAfter(std::size_t index) {
    for (; index < items_.size(); ++index)
        if (!items_[index].view->isHidden())
            return &items_[index];
    return nullptr;
}

// A stack that is told only that it must update goes over all of its views; one that knows which views changed goes
// over those alone, unless the common resistance moved.
void NSStackView::updateConstraints() {
    // A stack mostly gets its views in one go, before its first layout. Only once, or a stack that grows a view at a
    // time would copy its items at every turn.
    if (!std::exchange(hasFittedItems_, true))
        items_.shrink_to_fit();
    needsFullUpdate_ |= !std::exchange(knowsChanges_, false);
    if (needsFullUpdate_) {
        for (Item& item : items_)
            readResistance(item);
    } else {
        for (const NSView* view : changed_)
            if (const auto index = find(*view))
                readResistance(items_[*index]);
    }
    // Taken once the resistances are fresh and before a view is arranged: arrangeAcross() uses it
    // for each view, so a change in one can alter the constraints of all.
    const NSLayoutPriority resistance = commonResistance();
    needsFullUpdate_ |= std::exchange(arrangedResistance_, resistance) != resistance;

    if (needsFullUpdate_) {
        const Item* previous = nullptr;
        for (Item& item : items_) {
            arrange(item, previous, resistance);
            // A hidden view is not measured from, so the gap reaches across it: with A, a hidden B
            // and C, C follows A.
            previous = item.view->isHidden() ? previous : &item;
        }
    } else {
        for (const NSView* view : changed_)
            if (const auto index = find(*view))
                arrange(items_[*index], visibleBefore(*index), resistance);
    }
    std::vector<const NSView*>().swap(changed_);
    needsFullUpdate_ = false;

    const auto middle = std::ranges::equal_range(items_, Gravity::center, {}, &Item::gravity);
    const Item* firstInMiddle = visibleAfter(std::size_t(middle.begin() - items_.begin()));
    const Item* lastInMiddle = visibleBefore(std::size_t(middle.end() - items_.begin()));
    // The search runs on past the group when its views are all hidden, and may return a trailing
    // one, so the gravity is checked. If the first view found is in the middle, the search
    // backwards stops at that view at the latest and stays in the group.
    const bool hasMiddle = firstInMiddle && firstInMiddle->gravity == Gravity::center;
    closeEnd(visibleBefore(items_.size()));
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

// Most views resist at the default priority or below, and the stack then needs no more than their number.
void NSStackView::countResistance(NSLayoutPriority priority, std::ptrdiff_t change) {
    // Priorities up to defaultHigh share one counter, as commonResistance() gives the same answer
    // for them. Higher ones go to firm_, sorted and without zero counts, so the least is first.
    // With defaultHigh at AppKit's 750, views at 1000, 800 and 1000 give {800, 1} and {1000, 2};
    // when the 800 leaves, its entry goes and 1000 is first.
    if (priority <= NSLayoutPriorities::defaultHigh) {
        yielding_ += static_cast<std::int32_t>(change);
        return;
    }
    const Firmness* found = std::ranges::lower_bound(firm_, priority, {}, &Firmness::priority);
    const auto place = static_cast<std::size_t>(found - firm_.begin());
    if (found == firm_.end() || found->priority != priority)
        firm_.insert(place, {priority, 0});
    Firmness& entry = firm_[place];
    entry.count += static_cast<std::int32_t>(change);
    if (entry.count == 0)
        firm_.erase(&entry);
}

void NSStackView::arrangeAlong(Item& item, const Item* previous) {
    const Axis axis = axisOf(orientation_);
    // The gap may stretch where the gravity changes, and also before a first view that is not
    // leading, since the empty leading area lies there.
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
    // With no visible view the stack's end may not lie before its start, and the hugging priority
    // draws the two together on both axes. closing_ serves the main axis in either case, while
    // collapsing_ is filled only here.
    const auto collapse = [this](Slot& slot, NSLayoutOrientation orientation) {
        const Axis axis = axisOf(orientation);
        keep(slot, {this, axis.end, greaterThanOrEqual, this, axis.start, 1, 0, huggingPriority(orientation)});
    };
    collapse(closing_, orientation_);
    collapse(collapsing_, across(orientation_));
}

void NSStackView::keepGap(Slot& slot, Terms terms, bool isBetweenGravities) {
    // The exact gap becomes a minimum whose slack is held down by the hugging priority. Spare room
    // thus collects between the gravity groups, while gaps within a group stay exact.
    if (isBetweenGravities && distribution_ == Distribution::gravityAreas) {
        terms.relation = greaterThanOrEqual;
        terms.slackPriority = huggingPriority(orientation_);
    }
    keep(slot, terms);
}

// How firmly all of the views keep their size across the stack, and at least as firmly as views do by default.
NSLayoutPriority NSStackView::commonResistance() const {
    // One yielding view settles the answer. Otherwise the least firm priority counts, and a stack
    // without views gives required.
    if (yielding_ > 0)
        return NSLayoutPriorities::defaultHigh;
    return firm_.empty() ? NSLayoutPriorities::required : firm_[0].priority;
}

void NSStackView::arrangeAcross(Item& item, NSLayoutPriority resistance) {
    const NSLayoutOrientation orientation = across(orientation_);
    const NSLayoutAttribute size = axisOf(orientation).size;

    // Clinging to a view that will not be stretched would crush its larger neighbours down to its size instead.
    NSLayoutPriority hugging = huggingPriority(orientation);
    // The limit is one below the weaker of the view's own hugging and the common resistance. With
    // both at 750 and a stack that hugs at 900, the result is 749, so the views' sizes win over
    // the stack's pull.
    if (const NSLayoutPriority own = item.view->contentHuggingPriority(orientation);
        own >= NSLayoutPriorities::defaultHigh)
        hugging = std::min(hugging, std::min(own, resistance) - 1);

    keep(item.aligned, {item.view, alignment(), equal, this, alignment()});
    // Across the stack the view may be no larger than the stack, which is drawn down to the view's
    // size only as firmly as hugging says.
    keep(item.contained, {item.view, size, lessThanOrEqual, this, size, 1, 0, hugging});
}

void NSStackView::centre(NSView* first, NSView* last) {
    const Axis axis = axisOf(orientation_);
    // A single view is centred by its middle. Several are centred as one block, by matching the
    // start of the first with the end of the last measured from the far side: in a room of 100, a
    // block of 40 starts at 30 and ends 30 before the far end.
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
    // The constant is set first, so the comparison then tells whether anything else differs. When
    // the spacing goes from 8 to 12, the constraint stays and only its constant moves; another
    // neighbour or relation calls for a new one. The priority is not compared, so each slot must
    // be kept at the same priority throughout, as the callers do.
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
    // The slot is emptied before the constraint is switched off, so whatever that sets off finds
    // no old constraint in it, and the local reference keeps the constraint alive until then. An
    // empty slot is left as it is.
    if (const Slot constraint = std::exchange(slot, nullptr))
        constraint->setActive(false);
}

}  // namespace NuvriUIKit
