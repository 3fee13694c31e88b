/*
 * Keeps the lists that link views to their constraints, and passes on to the tree's engine what a
 * change has put out of date. A constraint stands in its owner's list and, as a tie, in that of
 * each named item other than the owner; adding and releasing keep the two in step. Needs go to the
 * engine once the view has one and wait in the view until then. Joining a superview, leaving it
 * and changing frame also come through here.
 */
#include "platform/views/layout/internal/ViewLayout.h"

#include "platform/views/NSView.h"
#include "platform/views/layout/internal/LayoutEngine.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace NuvriUIKit {
namespace {

int depthOf(const NSView& view) {
    int depth = 0;
    for (const NSView* above = view.superview(); above; above = above->superview())
        ++depth;
    return depth;
}

std::unordered_map<const ViewLayout*, std::shared_ptr<LayoutEngine>>& ownEngines() {
    // Never freed, so that a view destroyed while the process exits still finds the table.
    static auto& table = *new std::unordered_map<const ViewLayout*, std::shared_ptr<LayoutEngine>>;
    return table;
}

/// Calls `function` with the layout of each item that the constraint names, other than its owner.
template <class Function> void forEachTiedItem(const NSLayoutConstraint& constraint, NSView& owner, Function function) {
    for (const NSView* item : {constraint.firstItem(), constraint.secondItem()})
        if (item && item != &owner)
            function(ViewLayout::of(*item));
}

}  // namespace

ViewLayout::~ViewLayout() {
    abandonOwnEngine();
    // Nothing is erased here, as the loop runs over the list itself. A constraint that someone
    // else still holds is left without an owner, not with a dangling one.
    for (const auto& constraint : constraints)
        release(*constraint);
}

ViewLayout& ViewLayout::of(const NSView& view) {
    return *view.layout_;
}

NSView* ViewLayout::commonAncestor(NSView& first, NSView& second) {
    if (first.superview() == &second)
        return &second;
    // The deeper view climbs first: with depths 5 and 3 the excess is 2, so `first` climbs twice.
    // From then on both climb in step, so that views of different trees reach null together and
    // null is returned.
    NSView* one = &first;
    NSView* other = &second;
    for (int excess = depthOf(first) - depthOf(second); excess != 0; excess += excess > 0 ? -1 : 1) {
        NSView*& deeper = excess > 0 ? one : other;
        deeper = deeper->superview();
    }
    while (one != other) {
        one = one->superview();
        other = other->superview();
    }
    return one;
}

ViewLayout* ViewLayout::parent() const {
    return view.superview() ? &of(*view.superview()) : nullptr;
}

std::shared_ptr<LayoutEngine> ViewLayout::treeEngine() {
    if (ViewLayout* above = parent())
        return above->treeEngine();
    std::shared_ptr<LayoutEngine>& engine = ownEngines()[this];
    if (!engine)
        engine = std::make_shared<LayoutEngine>(*this);
    hasOwnEngine = true;
    return engine;
}

// Whoever runs the engine holds it, so that it may outlive this.
void ViewLayout::abandonOwnEngine() {
    if (!std::exchange(hasOwnEngine, false))
        return;
    // The entry leaves the table first, and the extracted node keeps the engine alive until
    // `abandon` has returned.
    const auto entry = ownEngines().extract(this);
    entry.mapped()->abandon();
}

void ViewLayout::add(const Ref<NSLayoutConstraint>& constraint) {
    const auto contains = [this](const NSView* item) { return item && item->isDescendantOf(view); };
    const bool hasSecondItem = constraint->secondAttribute() != NSLayoutAttribute::notAnAttribute;
    if (constraint->owner_ == &view || !contains(constraint->firstItem()) ||
        (hasSecondItem && !contains(constraint->secondItem())))
        return;
    // Must come before `owner_` is overwritten, as `release` finds the ties by comparing the items
    // with the former owner.
    constraint->setActive(false);

    // One count for all views, so that a later activation has the higher order whoever owns the
    // constraint.
    static constinit std::uint32_t activations = 0;
    constraint->owner_ = &view;
    constraint->order_ = ++activations;
    constraints.push_back(constraint);
    forEachTiedItem(*constraint, view, [&](ViewLayout& item) {
        // A view tied at all is mostly tied on four sides, so its list grows to that at once.
        if (item.ties.size() == 1)
            item.ties.reserve(4);
        item.ties.push_back(constraint.get());
    });
    setNeeds(LayoutNeed::installing);
}

void ViewLayout::remove(NSLayoutConstraint& constraint) {
    if (constraint.owner_ != &view)
        return;
    // The engine is told while the constraint still has its owner. The erase comes last because
    // the list may hold the last reference.
    if (notes.engine)
        notes.engine->uninstall(constraint);
    release(constraint);
    // Searches from the back. The base of a reverse iterator lies one past its element, hence the
    // `- 1`: for the element at index 2 the base is at 3.
    const std::reverse_iterator last(constraints.end()), first(constraints.begin());
    constraints.erase(std::find(last, first, &constraint).base() - 1);
}

void ViewLayout::release(NSLayoutConstraint& constraint) {
    // Relies on `add` having made one tie per mention: a constraint that names one view as both
    // items is in its list twice, and each call erases one.
    forEachTiedItem(constraint, view,
                    [&](ViewLayout& item) { item.ties.erase(std::ranges::find(item.ties, &constraint)); });
    constraint.owner_ = nullptr;
}

void ViewLayout::setNeeds(LayoutNeeds added) {
    if (notes.engine)
        notes.engine->schedule(*this, added);
    else
        needs.insert(added);
}

bool ViewLayout::take(LayoutNeed need) {
    const bool wasNeeded = needs.contains(need);
    needs.remove(need);
    return wasNeeded;
}

void ViewLayout::updateConstraintsIfNeeded() {
    // The need is cleared before the call, so that one raised by `updateConstraints` itself is not
    // lost.
    if (take(LayoutNeed::constraintsUpdate))
        view.updateConstraints();
}

void ViewLayout::didJoinSuperview() {
    abandonOwnEngine();

    const auto& siblings = view.superview()->subviews();
    const auto isAnother = [this](const Ref<NSView>& sibling) { return sibling != &view; };
    // One more than the last other sibling in the list: after siblings with 0 and 4 the view gets
    // 5, and an only child gets 0.
    const auto last = std::find_if(siblings.rbegin(), siblings.rend(), isAnother);
    seniority = last == siblings.rend() ? 0 : of(**last).seniority + 1;

    if (LayoutEngine* engine = parent()->notes.engine)
        engine->attach(*this);
}

void ViewLayout::willLeaveSuperview() {
    // Ties go first, while the view is still in the tree and its engine can still be told.
    cutTiesOutOf(view);
    if (notes.engine)
        notes.engine->detach(*this);
}

void ViewLayout::cutTiesOutOf(const NSView& subtree) {
    // The size is checked again because one deactivation can remove two entries, when both items
    // are this view. Constraints owned inside the leaving subtree stay.
    for (auto index = ties.size(); index-- > 0;)
        if (index < ties.size() && !ties[index]->owner_->isDescendantOf(subtree))
            ties[index]->setActive(false);
    for (const auto& subview : view.subviews())
        of(*subview).cutTiesOutOf(subtree);
}

void ViewLayout::didChangeFrame(const CGRect& oldFrame) {
    if (notes.engine && !notes.isBeingPlaced)
        notes.engine->frameWasSet(*this);
    // A mere move leaves subviews alone, since their frames are relative to this view.
    if (view.frame().size != oldFrame.size) {
        setNeeds(LayoutNeed::layout);
        resizeSubviews(oldFrame.size);
    }
}

// Most views that grow have a few subviews that constraints place, and nothing to do for them.
void ViewLayout::resizeSubviews(CGSize oldSize) {
    std::optional<bool> movesSubviews;
    std::vector<Ref<NSView>> autoresized;
    for (const auto& subview : view.subviews()) {
        ViewLayout& child = of(*subview);
        if (child.notes.hasPins)
            child.setNeeds(LayoutNeed::pinning);
        if (child.translatesMask) {
            if (!child.autoresizingMask.isEmpty())
                autoresized.push_back(subview);
            continue;
        }
        // Asked at most once per resize, and not at all without a subview that constraints place.
        if (!movesSubviews)
            movesSubviews = notes.engine && notes.engine->resizeMovesSubviews(view, oldSize);
        if (*movesSubviews)
            child.setNeeds(LayoutNeed::placement);
    }
    if (autoresized.empty())
        return;
    // `setFrame` can run code that changes the tree. Hence the collected references, the hold on
    // this view and the check that each subview is still here.
    const Ref keep = &view;
    const CGSize size = view.frame().size;
    for (const auto& subview : autoresized)
        if (subview->superview() == &view)
            subview->setFrame(autoresizedFrame(subview->frame(), of(*subview).autoresizingMask, oldSize, size));
}

}  // namespace NuvriUIKit
