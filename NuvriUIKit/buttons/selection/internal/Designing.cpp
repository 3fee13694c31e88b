/*
 * Holds the steps that the concrete designers share: settling size and height, painting, building
 * buttons and showing a button's state. The view's style is the common store, in which a value set
 * by the host takes precedence over a design token. takeOverSize and releaseHeight form a pair
 * around the time that a designer is in charge.
 */
#include "NuvriUIKit/buttons/selection/internal/Designing.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"

#include <optional>

namespace NuvriUIKit::designing {
namespace {

bool usesBrandHeight(const NRUKSelectionView& view) {
    return view.style().get<bool>("useBrandHeight").value_or(true);
}

void setHeight(NSView& view, std::optional<CGFloat> height) {
    setConstantConstraint(view, NSLayoutAttribute::height, NSLayoutRelation::equal, height);
}

Ref<NRUKStackButton> makeButton(const NRUKSelectionOptionProtocol& option, Control::Style style, Control::Kind kind) {
    return make<NRUKStackButton>(NRUKStackButton::WithContent{.content = option.content(),
                                                              .style = style,
                                                              .size = Control::Size::small,
                                                              .kind = kind,
                                                              .accessibilityId = option.accessibilityId()});
}

}  // namespace

Control::Size sizeOf(const NRUKSelectionView& view) {
    return view.style().get<Control::Size>(sizeKey).value_or(Control::Size::medium);
}

void takeOverSize(NRUKSelectionView& view, const DesignToken<CGFloat(Control::Size)>& height) {
    const Control::Size size = sizeOf(view);
    // Stores the size even when it is the default, so after this the style holds medium explicitly
    // if the host set nothing.
    view.style().set(sizeKey, size);
    // With "useBrandHeight" unset and the size medium, the view gets height(medium). If the flag
    // has turned false since an earlier takeover, releaseHeight does nothing, and the nullopt
    // passed here is what lets go of the brand height.
    setHeight(view, usesBrandHeight(view) ? std::optional(height(size)) : std::nullopt);
}

void releaseHeight(NRUKSelectionView& view) {
    if (usesBrandHeight(view))
        setHeight(view, std::nullopt);
}

void paint(NRUKSelectionView& view, Ref<NSColor> background, std::vector<NRUKFill> activeFills,
           NRUKCornerSettings corner) {
    view.backgroundView().style().apply({.background = std::move(background), .corner = corner});
    // The active view gets the background's corners as well, so that its fills do not stick out of
    // a rounded background.
    view.activeView().setFills(std::move(activeFills));
    view.activeView().style().apply({.corner = corner});
}

Ref<NRUKStackButton> makePlainButton(const NRUKSelectionOptionProtocol& option) {
    return makeButton(option, Control::Style::plain, Control::Kind::titledButton);
}

Ref<NRUKStackButton> makeFittingButton(const NRUKSelectionOptionProtocol& option, Control::Style style,
                                       const NRUKSimpleButton::Look& look) {
    constexpr NSLayoutPriority firm = NSLayoutPriorities::required;
    auto button = makeButton(option, style, option.hintWide() ? Control::Kind::titledButton : Control::Kind::arbitrary);
    // Hugging at the required priority in both directions keeps the button from growing beyond its
    // content of its own accord.
    button->style().apply({.huggingHorizontalPriority = firm, .huggingVerticalPriority = firm});
    button->style().apply(look);
    button->style().apply({.width = 0, .height = 0});
    return button;
}

void showState(NRUKStackButton& button, bool enabled, NRUKStatefulLabel::Fonts titleFonts) {
    button.setEnabled(enabled);
    // An option's content may have no title label; its button then takes on the enabled state and
    // no fonts.
    if (auto* label = button.firstTitleLabel())
        label->style().apply(std::move(titleFonts));
}

NRUKFontSettings titleFont(const NRUKSelectionView& view, bool selected, const FontToken& activating,
                           const FontToken& normal) {
    // The size matters only when the token is asked. A selected button in a medium view without
    // "buttonActivatingFont" gets activating(medium), while a font found in the style is used as
    // it is for any size.
    return selected ? styleValue(view, "buttonActivatingFont", activating, sizeOf(view))
                    : styleValue(view, "buttonNormalFont", normal, sizeOf(view));
}

}  // namespace NuvriUIKit::designing
