/*
 * Declares the replaceable look of three selection controls: segmented buttons, tab buttons and
 * selectable cards. A token's signature states what its value may depend on: nothing, the
 * control's size, or whether the card is selected. The segmented and tab groups give the active
 * state tokens of its own, while the card button passes a selected flag into one token. The
 * variables are extern and not const, so code that includes this header reads and replaces the
 * same objects.
 */
#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit::NRUKComponentTypeSettings {

namespace NRUKSegmentedButton {

extern DesignToken<Ref<NSColor>()> activatingColor;
extern DesignToken<Ref<NSColor>()> backgroundColor;
extern DesignToken<NRUKStatefulBorder()> buttonBorder;
extern DesignToken<NRUKStatefulSettings<NSColor>()> buttonBackgroundColor;
/// The constants of the four edge constraints, so bottom and right are negative.
extern DesignToken<NSEdgeInsets(NRUKComponentType::Control::Size)> paddings;
extern DesignToken<CGFloat(NRUKComponentType::Control::Size)> height;
// Yields one font for a size, not a set with one per state, so the active look needs this second
// token beside the normal font.
extern DesignToken<NRUKFontSettings(NRUKComponentType::Control::Size)> buttonActivatingFont;
extern DesignToken<NRUKFontSettings(NRUKComponentType::Control::Size)> buttonNormalFont;

}  // namespace NRUKSegmentedButton

namespace NRUKTabsButton {

extern DesignToken<Ref<NSColor>()> activatingBackgroundColor;
extern DesignToken<Ref<NSColor>()> activatingStripColor;
extern DesignToken<Ref<NSColor>()> backgroundColor;
extern DesignToken<CGFloat(NRUKComponentType::Control::Size)> height;
extern DesignToken<NRUKStatefulSettings<NSColor>()> buttonBackgroundColor;
extern DesignToken<NRUKStatefulBorder()> buttonBorder;
extern DesignToken<NRUKFontSettings(NRUKComponentType::Control::Size)> buttonActivatingFont;
extern DesignToken<NRUKFontSettings(NRUKComponentType::Control::Size)> buttonNormalFont;

}  // namespace NRUKTabsButton

/// The outline around the selected card.
namespace NRUKCardSelectionVisualOverlay {

extern DesignToken<Ref<NSColor>()> color;
extern DesignToken<CGFloat()> lineWidth;
extern DesignToken<CGFloat()> cornerRadius;

}  // namespace NRUKCardSelectionVisualOverlay

namespace NRUKCardSelectionButton {

extern DesignToken<CGFloat(NRUKComponentType::Control::Size)> height;
// The flag picks a whole set of state colours, so a replacement has to answer for both true and
// false.
extern DesignToken<NRUKStatefulSettings<NSColor>(bool selected)> buttonBackgroundColor;
extern DesignToken<NRUKStatefulBorder(bool selected)> buttonBorder;
// A font may vary in three ways here: by size, by selection, and by state inside the returned
// settings.
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>(NRUKComponentType::Control::Size, bool selected)> buttonFont;

}  // namespace NRUKCardSelectionButton

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
