#pragma once

#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/buttons/selection/SelectionView.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// What the designers of a selection view have in common.
namespace NuvriUIKit::designing {

using Control = NRUKComponentType::Control;
using FontToken = DesignToken<NRUKFontSettings(Control::Size)>;

inline constexpr std::string_view sizeKey = "size";

/// What the view's style holds under `key`, or else the token's answer to `arguments`.
template <class Value, class... Arguments>
Value styleValue(const NRUKSelectionView& view, std::string_view key, const DesignToken<Value(Arguments...)>& token,
                 std::type_identity_t<Arguments>... arguments) {
    auto value = view.style().get<Value>(key);
    return value ? std::move(*value) : token(arguments...);
}

Control::Size sizeOf(const NRUKSelectionView& view);

/// Writes the size into the style, and gives the view the token's height for it unless the host has opted out.
void takeOverSize(NRUKSelectionView& view, const DesignToken<CGFloat(Control::Size)>& height);
void releaseHeight(NRUKSelectionView& view);

/// Colours the background view and the active view, and gives both the same corners.
void paint(NRUKSelectionView& view, Ref<NSColor> background, std::vector<NRUKFill> activeFills,
           NRUKCornerSettings corner);

/// The button of a view that has no particular look.
Ref<NRUKStackButton> makePlainButton(const NRUKSelectionOptionProtocol& option);

/// A button that is as large as its content and its padding, until the row stretches it.
Ref<NRUKStackButton> makeFittingButton(const NRUKSelectionOptionProtocol& option, Control::Style style,
                                       const NRUKSimpleButton::Look& look);

/// Enables or disables the button, and gives its title, if it has one, these fonts.
void showState(NRUKStackButton& button, bool enabled, NRUKStatefulLabel::Fonts titleFonts);

/// The font of a tab or a segment.
NRUKFontSettings titleFont(const NRUKSelectionView& view, bool selected, const FontToken& activating,
                           const FontToken& normal);

}  // namespace NuvriUIKit::designing
