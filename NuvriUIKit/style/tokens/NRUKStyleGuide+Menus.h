/*
 * Declares the replaceable look of menus, popovers, sheets and scrollers. Colours, fonts and
 * shapes are tokens answered by a function without arguments, whereas the scroller's two measures
 * are ordinary numbers.
 */
#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKShadowSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit::NRUKStyleGuide {

namespace NRUKMenu {

extern DesignToken<NRUKStatefulSettings<NSColor>()> itemColorSettings;
// Items and headers have separate font tokens, so a change to one does not carry over to the
// other.
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> itemFontSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> itemHeaderFontSettings;
extern DesignToken<NRUKShadowSettings()> shadowSettings;
extern DesignToken<NRUKCornerSettings()> cornerSettings;
extern DesignToken<Ref<NSColor>()> backgroundColor;

}  // namespace NRUKMenu

namespace NRUKPopoverView {

extern DesignToken<Ref<NSColor>()> backgroundColor;

}  // namespace NRUKPopoverView

namespace NRUKGenericSheetView {

extern DesignToken<Ref<NSColor>()> backgroundColor;

}  // namespace NRUKGenericSheetView

namespace NRUKScroller {

extern DesignToken<Ref<NSColor>()> slotColor;
extern DesignToken<Ref<NSColor>()> knobColor;
extern DesignToken<Ref<NSColor>()> gripLinesColor;

/// Read at every use, so a change also reaches the scrollers that exist.
extern CGFloat width;
// Also a bare variable shared by the whole program, so an assignment applies to more than a single
// scroller.
extern CGFloat innerPadding;

}  // namespace NRUKScroller

}  // namespace NuvriUIKit::NRUKStyleGuide
