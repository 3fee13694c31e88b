/*
 * The layout side of NSView: each method hands its work to the view's `layout_` object or to the
 * engine of its tree. Setters store a value and mark what has to be worked out again with
 * `setNeeds`, while layoutSubtreeIfNeeded() is where the engine is told to run. Changes of content
 * priority are also reported to the superview.
 */
#include "platform/views/NSView.h"
#include "platform/views/layout/internal/FittingSize.h"
#include "platform/views/layout/internal/LayoutEngine.h"
#include "platform/views/layout/internal/ViewLayout.h"

namespace NuvriUIKit {

bool NSView::translatesAutoresizingMaskIntoConstraints() const {
    return layout_->translatesMask;
}

void NSView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    // Nothing is marked when the value stays the same. A real change marks measuring, pinning and
    // placement together, whereas a new mask below marks pinning alone.
    if (std::exchange(layout_->translatesMask, translates) != translates)
        layout_->setNeeds({LayoutNeed::measuring, LayoutNeed::pinning, LayoutNeed::placement});
}

NSView::AutoresizingMask NSView::autoresizingMask() const {
    return layout_->autoresizingMask;
}

void NSView::setAutoresizingMask(AutoresizingMask mask) {
    if (std::exchange(layout_->autoresizingMask, mask) != mask)
        layout_->setNeeds(LayoutNeed::pinning);
}

// Builds a new list with its own references, so removing constraints from the view while walking
// the result does not disturb the walk.
NSLayoutConstraints NSView::constraints() const {
    return {layout_->constraints.begin(), layout_->constraints.end()};
}

void NSView::addConstraint(const Ref<NSLayoutConstraint>& constraint) {
    layout_->add(constraint);
}

void NSView::addConstraints(const NSLayoutConstraints& constraints) {
    for (const auto& constraint : constraints)
        addConstraint(constraint);
}

void NSView::removeConstraint(NSLayoutConstraint& constraint) {
    layout_->remove(constraint);
}

void NSView::removeConstraints(const NSLayoutConstraints& constraints) {
    for (const auto& constraint : constraints)
        removeConstraint(*constraint);
}

// Only marks the view for measuring; the priority setters below use it for the same purpose.
void NSView::invalidateIntrinsicContentSize() {
    layout_->setNeeds(LayoutNeed::measuring);
}

NSLayoutPriority NSView::contentHuggingPriority(NSLayoutOrientation orientation) const {
    return layout_->hugging[orientation];
}

void NSView::setContentHuggingPriority(NSLayoutPriority priority, NSLayoutOrientation orientation) {
    // Values are brought into the range from 1 to 1000, so 0 is stored as 1 and 1200 as 1000.
    // Unlike the mask setters, this marks the view even when the value is unchanged.
    layout_->hugging[orientation] = NSLayoutPriorities::clamped(priority);
    invalidateIntrinsicContentSize();
    if (superview_) {
        // Hugging also asks the superview to update its constraints; the setter for compression
        // resistance does not.
        superview_->setNeedsUpdateConstraints();
        superview_->subviewDidChangeLayoutPriority(*this);
    }
}

NSLayoutPriority NSView::contentCompressionResistancePriority(NSLayoutOrientation orientation) const {
    return layout_->resistance[orientation];
}

void NSView::setContentCompressionResistancePriority(NSLayoutPriority priority, NSLayoutOrientation orientation) {
    layout_->resistance[orientation] = NSLayoutPriorities::clamped(priority);
    invalidateIntrinsicContentSize();
    // The new priority is stored by now, so the superview can read it back from this view when
    // told.
    if (superview_)
        superview_->subviewDidChangeLayoutPriority(*this);
}

CGSize NSView::fittingSize() {
    return fittingSizeOf(*this);
}

void NSView::setNeedsUpdateConstraints() {
    layout_->setNeeds(LayoutNeed::constraintsUpdate);
}

void NSView::setNeedsLayout() {
    layout_->setNeeds(LayoutNeed::layout);
}

// Runs the engine obtained from `treeEngine`, the same one that answers the two queries below.
void NSView::layoutSubtreeIfNeeded() {
    layout_->treeEngine()->run();
}

NSLayoutConstraints NSView::conflictingConstraints() {
    return layout_->treeEngine()->conflicts();
}

std::pair<CGSize, CGSize> NSView::contentSizeRange() {
    return layout_->treeEngine()->contentSizeRange();
}

}  // namespace NuvriUIKit
