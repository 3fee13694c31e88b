/*
 * Builds the button around its content stack, keeps that stack placed, and passes style and state
 * on to the content. Style changes go to `stackStyle_`, which calls back into
 * `updateStackConstraints` and `restyleContent`; a view inserted later is brought up to date on
 * its own. The constructor makes the stack and its centring, while `setup` adds the four edges. A
 * change of the app's appearance sends the stored style to the content again.
 */
#include "NuvriUIKit/buttons/NRUKStackButton.h"

#include "NuvriUIKit/buttons/internal/TooltipOnPress.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/theme/NRUKAppAppearanceObserver.h"

#include <cstddef>
#include <utility>
#include <variant>

namespace NuvriUIKit {
namespace {

constexpr NSLayoutPriority pull = NSLayoutPriorities::defaultHigh;

/// Keeps an edge of `after` at least `gap` beyond that of `before`: exactly so if `isPinned`, else as close as it can.
NSLayoutConstraint::Terms apart(NSLayoutAttribute edge, NSView& before, NSView& after, CGFloat gap, bool isPinned) {
    return {.item = &after,
            .attribute = edge,
            .relation = isPinned ? NSLayoutRelation::equal : NSLayoutRelation::greaterThanOrEqual,
            .toItem = &before,
            .toAttribute = edge,
            .constant = gap,
            .slackPriority = isPinned ? 0 : pull};
}

// A constraint's relation cannot be changed once it is made, but its constant can, so a constraint
// is rebuilt only when its edge becomes pinned or stops being so. The views and the attribute are
// not compared: a slot must be given the same edge each time.
void keep(CompactRef<NSLayoutConstraint>& constraint, const NSLayoutConstraint::Terms& terms) {
    if (constraint && constraint->relation() != terms.relation)
        std::exchange(constraint, nullptr)->setActive(false);
    if (!constraint)
        constraint = make<NSLayoutConstraint>(terms);
    constraint->setConstant(terms.constant);
    constraint->setActive(true);
}

// Takes the first text that is not empty, in the order title, label, value. A value that is not a
// string counts as empty.
std::string spokenText(const NSView& view) {
    if (std::string title = view.accessibilityTitle(); !title.empty())
        return title;
    if (std::string label = view.accessibilityLabel(); !label.empty())
        return label;
    const NSAccessibilityValue value = view.accessibilityValue();
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

}  // namespace

NRUKStackButton::NRUKStackButton(CGRect frame)
    : NRUKSimpleButton(frame), contentStack_(make<NSStackView>()), stackStyle_(make<StackStyle>()) {
    // Must come before any style is applied, since the style reaches the button through this link.
    stackStyle_->setComponent(this);
    contentStack_->setAlignment(NSLayoutAttribute::centerY);
    addAutolayoutSubviews(*this, {contentStack_});
    // Centring is weaker than a required constraint, so a pinned edge or the minimum padding wins
    // over it.
    addConstraints({withPriority(contentStack_->centerXAnchor().constraintEqualTo(centerXAnchor()), pull),
                    withPriority(contentStack_->centerYAnchor().constraintEqualTo(centerYAnchor()), pull)});

    // The observer holds the button weakly, so that the observation, which the button owns, does
    // not keep it alive in turn.
    appearanceObservation_ = NotificationCenter::default_().addObserver(
        appAppearanceChanged, nullptr,
        weakly(this, [](NRUKStackButton& self, const NSNotification&) { self.appAppearenceChanged(); }));
}

// The edges are placed here and not in the constructor, where a virtual call would not reach a
// subclass's `updateStackConstraints`.
void NRUKStackButton::setup() {
    NRUKSimpleButton::setup();
    updateStackConstraints();
}

void NRUKStackButton::apply(const Variant& variant) {
    stackStyle_->apply(variant);
}

void NRUKStackButton::applyTitledButtonStyle(std::optional<Control::Style> style, std::optional<Control::Size> size) {
    apply({.style = style, .size = size, .kind = Control::Kind::titledButton});
}

void NRUKStackButton::applyImageButtonStyle(std::optional<Control::Style> style, std::optional<Control::Size> size) {
    apply({.style = style, .size = size, .kind = Control::Kind::imageButton});
}

void NRUKStackButton::setupAsTooltipButton(Control::Style style, std::optional<Control::Kind> kind) {
    apply({.style = style, .kind = kind});
    openTooltipOnPress(*this);
}

// Index 0 is counted within the gravity, so prepending A and then B to the same gravity gives B,
// A.
void NRUKStackButton::insert(Ref<NSView> view, InsertMode option, NSStackView::Gravity gravity) {
    if (option == InsertMode::prepend)
        contentStack_->insertView(view, 0, gravity);
    else
        contentStack_->addView(view, gravity);

    // The button's style and state were handed out before this view arrived, so it is given both
    // now. A view that adopts neither interface is left as it is.
    if (auto* stylable = as<NRUKButtonStylable>(view))
        stylable->updateButtonStyle(stackStyle_->style(), stackStyle_->size(), simpleStyle().onBackground());
    if (auto* responder = as<NRUKCursorResponder>(view))
        responder->stateChanged(state());
}

void NRUKStackButton::removeAll() {
    removeSubviews(*contentStack_);
}

// Each edge is one constraint, exact where the alignment names it and otherwise a bound drawn to equality at 750: the
// same layout as a required bound beside a weaker equality at every edge, from four constraints in place of eight.
void NRUKStackButton::updateStackConstraints() {
    using enum NSLayoutAttribute;
    const NSEdgeInsets padding = stackStyle_->padding();
    const NSLayoutAttribute horizontal = stackStyle_->stackHorizontalAlignment();
    const NSLayoutAttribute vertical = stackStyle_->stackVerticalAlignment();
    // The order is fixed, because each position belongs to one slot of `edgeConstraints_`. When
    // the vertical alignment goes from `top` to `centerY`, slot 0 turns from an equality into a
    // bound and is rebuilt, while the other slots only get their constants again.
    const std::array edges{
        apart(top, *this, *contentStack_, padding.top, vertical == top),
        apart(leading, *this, *contentStack_, padding.left, horizontal == leading),
        apart(bottom, *contentStack_, *this, padding.bottom, vertical == bottom),
        apart(trailing, *contentStack_, *this, padding.right, horizontal == trailing),
    };
    for (std::size_t index = 0; index < edges.size(); ++index)
        keep(edgeConstraints_[index], edges[index]);
}

// The simple button's member also answers `NRUKButtonStylable`, which only this class adopts.
void NRUKStackButton::updateButtonStyle(Control::Style style, Control::Size size, NRUKThemeColorBase onBackground) {
    NRUKSimpleButton::updateButtonStyle(style, size, onBackground);
}

// Sends the values already stored, so it can be repeated at any time without changing the style
// itself.
void NRUKStackButton::restyleContent() {
    updateButtonStyle(stackStyle_->style(), stackStyle_->size(), simpleStyle().onBackground());
}

void NRUKStackButton::stateChanged(States state) {
    NRUKSimpleButton::stateChanged(state);
    updateContentState();
}

std::string NRUKStackButton::accessibilityLabel() const {
    std::string label = NRUKSimpleButton::accessibilityLabel();
    if (!label.empty())
        return label;
    for (const auto& view : views()) {
        const std::string text = spokenText(*view);
        // A space goes only between two texts that are not empty: "Save", "" and "now" become
        // "Save", "Save" and then "Save now".
        label += label.empty() || text.empty() ? text : " " + text;
    }
    return label;
}

}  // namespace NuvriUIKit
