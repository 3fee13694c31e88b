/*
 * Turns a variant, a layout, dimensions or a look into changes to the button. A variant is the
 * broadest input: it stores size and style, goes through the layout and dimension overloads for
 * what the style and the kind imply, and restyles the content last. Style, size, padding and stack
 * alignments are stored here for the button to read back, while the rest goes straight to the
 * content stack, the side constraints or the simple style. The button is looked up on each call
 * and may be absent.
 */
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "platform/core/FatalError.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace NuvriUIKit {
namespace {

using enum NSLayoutAttribute;

bool isOneOf(NSLayoutAttribute attribute, std::initializer_list<NSLayoutAttribute> allowed) {
    return std::ranges::find(allowed, attribute) != allowed.end();
}

NSLayoutAttribute checkedHorizontal(NSLayoutAttribute alignment) {
    if (!isOneOf(alignment, {left, right, leading, trailing, centerX}))
        fatalError("Unsupported horizontal alignment " + description(alignment));
    return alignment;
}

NSLayoutAttribute checkedVertical(NSLayoutAttribute alignment) {
    if (!isOneOf(alignment, {top, bottom, centerY}))
        fatalError("Unsupported vertical alignment " + description(alignment));
    return alignment;
}

// The alignment runs across the stack, so a row takes vertical attributes and a column horizontal
// ones: `top` passes for a row and stops the process for a column.
NSLayoutAttribute checkedAcross(NSLayoutOrientation orientation, NSLayoutAttribute alignment) {
    const bool isRow = orientation == NSLayoutOrientation::horizontal;
    if (!(isRow ? isOneOf(alignment, {top, bottom, centerY}) : isOneOf(alignment, {leading, trailing, centerX})))
        fatalError("Unsupported content aligment " + description(alignment) + " with orientation " +
                   (isRow ? "horizontal" : "vertical"));
    return alignment;
}

// The orientation must be set before the alignment, which is checked against the stack's current
// one. Turning a row into a column with `leading` content in one call passes only because of this
// order.
void arrange(NSStackView& stack, const NRUKStackButton::StackStyle::Layout& layout) {
    if (layout.contentOrientation)
        stack.setOrientation(*layout.contentOrientation);
    if (layout.huggingHorizontalPriority)
        stack.setHuggingPriority(*layout.huggingHorizontalPriority, NSLayoutOrientation::horizontal);
    if (layout.huggingVerticalPriority)
        stack.setHuggingPriority(*layout.huggingVerticalPriority, NSLayoutOrientation::vertical);
    if (layout.contentSpacing)
        stack.setSpacing(*layout.contentSpacing);
    if (layout.contentAlignment)
        stack.setAlignment(checkedAcross(stack.orientation(), *layout.contentAlignment));
}

// With neither value, the present constraint stays. Otherwise it is dropped, and a new one is made
// only for a length above 0. An exact value decides even when it is 0: exact 0 with a minimum of
// 50 leaves the side free, without the minimum.
void constrain(Ref<NSLayoutConstraint>& constraint, const NSLayoutDimension& side, std::optional<CGFloat> exact,
               std::optional<CGFloat> minimum) {
    if (!exact && !minimum)
        return;
    if (constraint)
        std::exchange(constraint, nullptr)->setActive(false);
    if (const CGFloat length = exact ? *exact : *minimum; length > 0) {
        constraint =
            exact ? side.constraintEqualToConstant(length) : side.constraintGreaterThanOrEqualToConstant(length);
        constraint->setActive(true);
    }
}

}  // namespace

void NRUKStackButton::StackStyle::apply(const Variant& variant) {
    const Ref button = component();
    // The size is stored before the kind is applied, because `applyKind` derives the dimensions
    // from `size_`.
    size_ = variant.size.value_or(size_);
    if (variant.style) {
        style_ = *variant.style;
        if (button)
            button->takeStyleTokens(style_);
        // Each style application resets the horizontal alignment, so a custom one has to be
        // applied after the style.
        apply({.stackHorizontalAlignment = style_ == Control::Style::menu ? leading : centerX});
    }
    if (variant.kind)
        applyKind(*variant.kind);
    // Comes last, so that the content receives the final style and size together.
    if (button)
        button->restyleContent();
}

// Replaces the side constraints first, then the padding and the hugging. If the unit is 20 by 24,
// a titled button gets a height of 24, a width of at least 60 and side insets of 12, while an
// image button is exactly 20 by 24.
void NRUKStackButton::StackStyle::applyKind(Control::Kind kind) {
    constexpr NSLayoutPriority low = NSLayoutPriorities::defaultLow, firm = NSLayoutPriorities::required;
    const CGSize unit = NRUKComponentTypeSettings::NRUKStackButton::size(size_);
    NSEdgeInsets padding;
    switch (kind) {
    // Zero is not a length here: it removes the constraints that an earlier kind left on both
    // sides.
    case Control::Kind::arbitrary: apply({.width = 0, .height = 0}); break;
    case Control::Kind::titledButton:
        apply({.height = unit.height, .minimumWidth = 3 * unit.width});
        padding.left = padding.right = unit.height / 2;
        break;
    case Control::Kind::imageButton: apply({.width = unit.width, .height = unit.height}); break;
    }
    apply({.stackPaddings = padding,
           .huggingHorizontalPriority = kind == Control::Kind::arbitrary ? low : firm,
           .huggingVerticalPriority = kind == Control::Kind::imageButton ? firm : low});
}

// Padding and stack alignments are stored even without a button. The other fields are passed to
// the content stack and not stored, so they take effect only if there is a button.
void NRUKStackButton::StackStyle::apply(const Layout& layout) {
    padding_ = layout.stackPaddings.value_or(padding_);
    if (layout.stackHorizontalAlignment)
        stackHorizontalAlignment_ = checkedHorizontal(*layout.stackHorizontalAlignment);
    if (layout.stackVerticalAlignment)
        stackVerticalAlignment_ = checkedVertical(*layout.stackVerticalAlignment);

    const Ref button = component();
    if (!button)
        return;
    arrange(button->contentStack(), layout);
    if (layout.stackPaddings || layout.stackHorizontalAlignment || layout.stackVerticalAlignment)
        button->updateStackConstraints();
}

void NRUKStackButton::StackStyle::apply(const Dimensions& dimensions) {
    if (const Ref button = component()) {
        constrain(widthConstraint_, button->widthAnchor(), dimensions.width, dimensions.minimumWidth);
        constrain(heightConstraint_, button->heightAnchor(), dimensions.height, dimensions.minimumHeight);
    }
}

void NRUKStackButton::StackStyle::apply(const Look& look) {
    if (const Ref button = component()) {
        button->simpleStyle().apply(look);
        // Repeating the present state makes the button and its content pick up the new look
        // without waiting for a real change of state.
        button->stateChanged(button->state());
    }
}

void NRUKStackButton::StackStyle::apply(NRUKThemeColorBase onBackground) {
    if (const Ref button = component()) {
        button->simpleStyle().apply(onBackground);
        // The colour family must be set first: applying the stored style again then takes the
        // tokens and restyles the content with that family in place.
        apply({.style = style_});
    }
}

}  // namespace NuvriUIKit
