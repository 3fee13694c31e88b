/*
 * Draws one standard row: a fill behind a stack that holds a separator line, a header's title, or
 * an item's leading view, title and trailing view. One of the `configureAs` methods fills the
 * stack and sets the action, the height and whether the row is enabled. Changes of style and state
 * then meet in `stateChanged`, which updates the title's font, the fill and the views in the
 * stack. Rows can be reused for another kind of option, so each `configureAs` method must undo
 * what another may have left.
 */
#include "NuvriUIKit/menus/internal/NRUKMenuItem.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/views/NRUKFillView.h"
#include "NuvriUIKit/foundation/views/NRUKStatefulImageView.h"
#include "NuvriUIKit/indicators/NRUKSeparator.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/NSStackView.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/graphics/NSImage.h"

namespace NuvriUIKit {
namespace {

constexpr CGFloat sideInset = 24;
constexpr auto middle = NSStackView::Gravity::center;

// The first that the option offers wins: its own view, then the icon, then the vector icon. Only
// the vector icon is made with the tint.
Ref<NSView> leadingElementOf(const NRUKDropdownMenuOptionsProtocol& option, const Ref<NSColor>& tint) {
    if (auto view = option.leadingView())
        return view;
    if (const auto icon = option.icon())
        return make<NRUKStatefulImageView>(icon);
    if (const auto vector = option.vectorIcon())
        return make<NRUKStatefulImageView>(vector, NRUKStatefulImageView::Tints(tint));
    return nullptr;
}

}  // namespace

NRUKMenuItem::Style::Style()
    : colorSettings_(NRUKStyleGuide::NRUKMenu::itemColorSettings()),
      fontSettings_(NRUKStyleGuide::NRUKMenu::itemFontSettings()) {}

void NRUKMenuItem::Style::apply(const Changes& changes) {
    colorSettings_ = changes.colorSettings.value_or(colorSettings_);
    fontSettings_ = changes.fontSettings.value_or(fontSettings_);
    itemRowHeight_ = changes.itemRowHeight.value_or(itemRowHeight_);
    // The new values are stored before this, because `applyStyle` reads them back from the style.
    if (const Ref row = component()) {
        row->applyStyle();
        row->setHeight(changes.itemRowHeight);
    }
}

NRUKMenuItem::NRUKMenuItem(CGRect frame)
    : NRUKStatefulView(frame), style_(make<Style>()), contentStack_(make<NSStackView>()),
      backgroundView_(make<NRUKFillView>()) {
    // Without this link `apply` would store its changes but reach no row.
    style_->setComponent(this);
    setAccessibilityRole(NSAccessibilityRole::menuItem);
    // The menu gives the focus to the highlighted row, from where the arrow keys climb to it, whatever the keyboard
    // settings.
    focus().setEnableRegularFocus(true);
    contentStack_->setDistribution(NSStackView::Distribution::fill);
    contentStack_->setHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
    // Placed before the stack, so that the fill lies behind the contents.
    emplaceContentView(*this, backgroundView_);
    emplaceContentView(*this, contentStack_, {.insets = {.left = sideInset, .right = sideInset}});
}

void NRUKMenuItem::configureAsSeparator(Ref<NSColor> color, CGFloat lineWidth, NRUKSeparatorStyles style) {
    const auto line = make<NRUKSeparator>();
    line->style().apply({.style = style, .isHorizontal = true, .color = std::move(color), .lineWidth = lineWidth});
    // With no text field, `stateChanged` has no font to set. If the row becomes a header or an
    // item later, `prepareTitle` builds a new field and restores the height and the accessibility
    // that are changed below.
    textField_ = nullptr;
    titleContainer_ = nullptr;
    contentStack_->setViews({line}, middle);

    setActionBlock(nullptr);
    setHeight(separatorHeight);
    setAccessibilityElement(false);
    setEnabled(false);
}

void NRUKMenuItem::configureAsHeader(const std::string& title) {
    contentStack_->setViews({prepareTitle(title)}, middle);
    // A row that was an item before still has that option's action.
    setActionBlock(nullptr);
    setEnabled(false);
    applyStyle();
}

void NRUKMenuItem::configureAsItem(const Ref<Option>& option, Callback<void(Ref<Option>)> pickedHandler) {
    contentStack_->setViews({leadingElementOf(*option, style_->fontSettings_.normal().color),
                             prepareTitle(option->name()), option->trailingView()},
                            middle);
    // The action owns the option, so the row can report it for as long as it keeps this action.
    setActionBlock([option, handler = std::move(pickedHandler)](NRUKStatefulView&) { handler(option); });
    // Comes before `applyStyle`, which paints the row for the state it has by then.
    setEnabled(option->enabled());
    applyStyle();
}

// Builds the label at the first title and reuses it for later ones. Its low hugging priority lets
// the title take the spare width, which pushes a trailing view to the far end, and a title that is
// too long ends in an ellipsis.
Ref<NSView> NRUKMenuItem::prepareTitle(const std::string& title) {
    if (!textField_) {
        textField_ = make<NSTextField>();
        setupAsLabel(*textField_);
        textField_->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
        textField_->setContentHuggingPriority(NSLayoutPriorities::defaultLow, NSLayoutOrientation::horizontal);

        titleContainer_ = make<NSView>();
        emplaceVerticallyCentered(*titleContainer_, textField_);
        // Centring alone would let the container be lower than its text.
        titleContainer_->addConstraint(
            titleContainer_->heightAnchor().constraintGreaterThanOrEqualTo(textField_->heightAnchor()));
    }
    textField_->setStringValue(title);
    setHeight(style_->itemRowHeight_);
    setAccessibilityElement(true);
    setAccessibilityLabel(title);
    return titleContainer_;
}

void NRUKMenuItem::setHeight(std::optional<CGFloat> height) {
    setConstantConstraint(*this, NSLayoutAttribute::height, NSLayoutRelation::equal, height);
}

void NRUKMenuItem::applyStyle() {
    for (const auto& view : contentStack_->views())
        if (auto* image = as<NRUKStatefulImageView>(view))
            image->style().apply(style_->fontSettings_.normal().color);
    // Runs the current state through again, so that the font and the fill are taken from the
    // changed style.
    stateChanged(state());
}

void NRUKMenuItem::setSelected(bool selected) {
    if (selected == isSelected())
        return;
    NRUKStatefulView::setSelected(selected);
    // The mark shows in the fill alone, so the font and the views in the stack can stay as they
    // are.
    updateFill(state());
}

void NRUKMenuItem::stateChanged(States state) {
    NRUKStatefulView::stateChanged(state);
    if (textField_)
        NuvriUIKit::applyStyle(*textField_, style_->fontSettings_[state]);
    updateFill(state);
    // Passes the state on, so that an image or a view of the option's looks hovered or disabled
    // along with the row.
    for (const auto& view : contentStack_->views())
        if (auto* responder = as<NRUKCursorResponder>(view))
            responder->stateChanged(state);
}

// The pressed colour stands for the mark, so a row that is being pressed goes on looking hovered.
void NRUKMenuItem::updateFill(States state) {
    // A marked row takes the pressed colour only in the normal state. Under the mouse it takes the
    // hover colour like any other row, and a disabled one keeps the disabled colour.
    if (state == States::pressed)
        state = States::hover;
    else if (state == States::normal && isSelected())
        state = States::pressed;
    backgroundView_->setFills({NRUKFill::color(style_->colorSettings_[state])});
}

}  // namespace NuvriUIKit
