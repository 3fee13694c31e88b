/*
 * Keeps a row of buttons in step with a list of options, a selection and a set of disabled
 * options. Buttons are found by option identifier, so state can be shown for an option without
 * knowing its place in the row. A change of designer, style, size or options rebuilds the buttons,
 * then shows their state, then places the active view, in that order, since each step uses the
 * result of the one before. A click goes through `userDidChoose` to `select`, which tells the
 * designer about the old option and the new one and moves the active view.
 */
#include "NuvriUIKit/buttons/selection/SelectionView.h"

#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/buttons/selection/internal/Designing.h"
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "platform/core/FatalError.h"

#include <cstddef>
#include <string>

namespace NuvriUIKit {
namespace {

// The order of top, leading, bottom, trailing matters: `setContentStackPadding` assigns its
// constants by position.
NSLayoutConstraints sameEdges(NSView& view, NSView& other, NSLayoutPriority priority) {
    return {withPriority(view.topAnchor().constraintEqualTo(other.topAnchor()), priority),
            withPriority(view.leadingAnchor().constraintEqualTo(other.leadingAnchor()), priority),
            withPriority(view.bottomAnchor().constraintEqualTo(other.bottomAnchor()), priority),
            withPriority(view.trailingAnchor().constraintEqualTo(other.trailingAnchor()), priority)};
}

// Too weak to widen the row: this only decides who gets the room that a wider row has to spare.
void shareSpareWidth(const std::vector<Ref<NSView>>& buttons) {
    // Each button is tied to the one before it, which makes the whole row equal; an empty row or a
    // single button gets no constraint.
    for (std::size_t index = 1; index < buttons.size(); ++index) {
        const auto equal = buttons[index]->widthAnchor().constraintEqualTo(buttons[index - 1]->widthAnchor());
        withPriority(equal, NSLayoutPriorities::fittingSizeCompression - 1)->setActive(true);
    }
}

}  // namespace

NRUKSelectionView::NRUKSelectionView(NRUKSelectionViewDesigner& design) : designer_(&design) {
    // Has to come before the designer, which may set the padding and so needs the constraints made
    // here.
    configureSubviews();
    design.selectionViewInitializeStyle(*this);
}

NRUKSelectionView::NRUKSelectionView(NRUKSelectionViewDesigner& design, const Setup& setup)
    : NRUKSelectionView(design) {
    // The size goes first, while there are no options; the other way round, `apply` would build
    // the buttons a second time.
    if (setup.brandSize)
        apply(*setup.brandSize);
    NRUKSelectionView::setOptions(setup.options, setup.select);
}

NRUKSelectionView::NRUKSelectionView(NSCoder&) {
    fatalError();
}

void NRUKSelectionView::configureSubviews() {
    // Later views lie in front, so the active view covers the background but stays behind the
    // buttons.
    addAutolayoutSubviews(*this, {backgroundView_, activeView_, contentStack_});
    embedView(*this, *backgroundView_);
    activeView_->setHidden(true);

    contentStack_->setSpacing(0);
    contentStack_->setHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
    contentStack_->setHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::vertical);
    paddingConstraints_ = sameEdges(*contentStack_, *this, NSLayoutPriorities::required);
    addConstraints(paddingConstraints_);
}

void NRUKSelectionView::setContentStackPadding(const NSEdgeInsets& padding) {
    auto constraint = paddingConstraints_.begin();
    // The constants are replaced, not added up. A padding of {4, 6, -4, -6} insets the row by 4 at
    // the top and bottom and by 6 at the sides.
    for (const CGFloat constant : {padding.top, padding.left, padding.bottom, padding.right})
        (*constraint++)->setConstant(constant);
}

void NRUKSelectionView::setDesigner(NRUKSelectionViewDesignerProtocol* designer) {
    // The new designer is stored before the old one takes its look down. If the old one no longer
    // exists, that step is skipped.
    designerDidChange(std::exchange(designer_, designer).lock());
}

void NRUKSelectionView::reloadStyle() {
    designerDidChange(designer_.lock());
}

void NRUKSelectionView::apply(Size size) {
    // The size is kept among the style values, so a later `setStyle` replaces it with the rest.
    style_.set(designing::sizeKey, size);
    designerDidChange(designer_.lock());
}

void NRUKSelectionView::designerDidChange(const Ref<NRUKSelectionViewDesignerProtocol>& oldDesigner) {
    // The designer's code runs below and might drop the last outside reference to this view.
    const Ref keep = this;
    // Taking down must precede setting up, even when both are the same designer: the card designer
    // resets the spacing to 0, which would otherwise wipe out the 4 it has just set.
    if (oldDesigner)
        oldDesigner->selectionViewDeinitializeStyle(*this);
    if (const Ref designer = designer_.lock())
        designer->selectionViewInitializeStyle(*this);
    reloadButtons();
    refreshState();
    updateActiveView(0);
}

void NRUKSelectionView::setOptions(Options options, Ref<Option> selection) {
    const Ref keep = this;
    disabled_.clear();
    options_ = std::move(options);
    // Cleared before the rebuild, so that the new buttons start out unselected. The new selection
    // has to wait until the end, because `select` ignores an option that has no button yet.
    selectedOption_ = nullptr;
    reloadButtons();
    refreshState();
    updateActiveView(0);
    select(selection, 0);
}

void NRUKSelectionView::reloadButtons() {
    decltype(optionToButtonMap_) buttons;
    std::vector<Ref<NSView>> row;
    // Loops over a copy, since the designer and the options run their own code here and could
    // replace `options_`. If two options shared an identifier, the map would keep the first one's
    // button only.
    for (const auto& option : Options(options_)) {
        const Ref button = makeButton(option);
        buttons.emplace(option->identifier(), button);
        row.emplace_back(button);
    }
    optionToButtonMap_ = std::move(buttons);
    contentStack_->setViews(row, NSStackView::Gravity::center);
    shareSpareWidth(row);
    nruk_accessibilityGroup(*this, {.enclosing = {row.begin(), row.end()}});
}

Ref<NRUKStackButton> NRUKSelectionView::makeButton(const Ref<Option>& option) {
    const Ref designer = designer_.lock();
    auto button = designer ? designer->selectionViewCreateButton(*this, *option) : designing::makePlainButton(*option);

    // A stack button answers with its label when it is asked for its title.
    const std::string identifier = option->accessibilityId().rawValue;
    nruk_accessibilitySet(
        *button, {.label = option->accessibilityTitle().value_or(identifier), .role = NSAccessibilityRole::button});
    button->setAccessibilityIdentifier(identifier);
    button->setAccessibilityValue(isOptionSelected(*option));
    // The view owns the button, so a strong reference back to the view would keep both alive for
    // good.
    button->setActionBlock(
        weakly(this, [option](NRUKSelectionView& self, NRUKStatefulView&) { self.userDidChoose(option); }));
    return button;
}

Ref<NRUKStackButton> NRUKSelectionView::buttonFor(const Option& option) const {
    const auto entry = optionToButtonMap_.find(option.identifier());
    return entry == optionToButtonMap_.end() ? nullptr : entry->second;
}

bool NRUKSelectionView::isOptionSelected(const Option& option) const {
    return selectedOption_ && selectedOption_->identifier() == option.identifier();
}

void NRUKSelectionView::setSelectedItemChangedCallback(Callback<void(Option&)> callback) {
    selectedItemChangedCallback_ = std::move(callback);
}

void NRUKSelectionView::userDidChoose(const Ref<Option>& option) {
    if (!isOptionEnabled(*option) || isOptionSelected(*option))
        return;
    // The selection is updated first, so the callback already sees the new one.
    select(option, activatingAnimationDuration_);
    selectedItemChangedCallback_(*option);
}

void NRUKSelectionView::select(const Ref<Option>& option, NSTimeInterval duration) {
    // Nothing happens for an option without a button, for the one already selected, or for null
    // when nothing is selected.
    const bool changes = option ? buttonFor(*option) && !isOptionSelected(*option) : bool(selectedOption_);
    if (!changes)
        return;
    const Ref keep = this;
    const Ref<Option> previous = selectedOption_;
    // `selectedOption_` still names the old option here, which is why the state is passed along
    // instead of looked up.
    if (previous)
        showState(*previous, false);
    selectedOption_ = option;
    showOverallState();
    // Read again, as the designer may have changed the selection in the call above.
    if (const Ref selection = selectedOption_)
        showState(*selection, true);
    // With no previous selection the active view was hidden, and a slide would start from a place
    // that means nothing to the user.
    updateActiveView(previous ? duration : 0);
}

bool NRUKSelectionView::isOptionEnabled(const Option& option) const {
    return isEnabled() && !disabled_.contains(option.identifier());
}

void NRUKSelectionView::setEnable(const Option& option, bool enable) {
    // Both calls report whether the set changed, so repeating a setting does not bother the
    // designer.
    const bool changes =
        enable ? disabled_.erase(option.identifier()) > 0 : disabled_.insert(option.identifier()).second;
    if (changes)
        showState(option, isOptionSelected(option));
}

void NRUKSelectionView::setEnabled(bool enabled) {
    const Ref keep = this;
    // The base class goes first because `refreshState` reads `isEnabled`.
    NRUKStatefulView::setEnabled(enabled);
    refreshState();
}

void NRUKSelectionView::refreshState() {
    showOverallState();
    for (const auto& option : Options(options_))
        showState(*option, isOptionSelected(*option));
}

void NRUKSelectionView::showOverallState() {
    const Ref selection = selectedOption_;
    if (const Ref designer = designer_.lock())
        designer->selectionViewDidChangeOverallState(*this, selection.get(), isEnabled());
}

void NRUKSelectionView::showState(const Option& option, bool selected) {
    const Ref button = buttonFor(option);
    if (!button)
        return;
    // Assistive technology hears of real changes only; a refresh, or a change of the enabled
    // state, posts nothing.
    if (button->accessibilityValue() != NSAccessibilityValue(selected)) {
        button->setAccessibilityValue(selected);
        NSAccessibility::post(button.get(), NSAccessibilityNotification::valueChanged);
    }
    if (const Ref designer = designer_.lock())
        designer->selectionViewDidChangeState(*this, *button, option,
                                              {.selected = selected, .enabled = isOptionEnabled(option)});
}

void NRUKSelectionView::updateActiveView(NSTimeInterval duration) {
    const Ref button = selectedOption_ ? buttonFor(*selectedOption_) : nullptr;

    // A hidden active view stays on its last button, or else it would collapse and take an attached overlay with it.
    activeView_->setHidden(!button);
    if (!button)
        return;

    // Whatever else is pending settles first, so that only the active view moves.
    layoutSubtreeIfNeeded();
    // The old set has to go, or the active view would be pulled towards two buttons with equal
    // priority.
    removeConstraints(activatingConstraints_);
    activatingConstraints_ = sameEdges(*activeView_, *button, NSLayoutPriorities::defaultHigh);
    addConstraints(activatingConstraints_);
    // The constraints are already in place, so laying out inside the animation is what makes the
    // view slide.
    if (enableActivationAnimation_ && duration > 0)
        return NRUKAnimate(duration, CAMediaTimingFunctions::easeOut, [this] { layoutSubtreeIfNeeded(); });

    // Layout alone would let an unfinished slide go on.
    activeView_->layer().removeAnimation("position");
    layoutSubtreeIfNeeded();
}

}  // namespace NuvriUIKit
