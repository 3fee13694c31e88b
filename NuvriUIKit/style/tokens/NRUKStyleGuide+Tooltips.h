/*
 * Declares the replaceable look of a tooltip's bubble and of its text.
 */
#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "platform/graphics/NSColor.h"

namespace NuvriUIKit::NRUKStyleGuide {

namespace NRUKTooltipView {

extern DesignToken<Ref<NSColor>()> backgroundColor;
extern DesignToken<CGFloat()> arrowHeight;
extern DesignToken<CGFloat()> arrowWidth;
extern DesignToken<CGFloat()> cornerRadius;

}  // namespace NRUKTooltipView

namespace NRUKTextTooltipCreator {

// Holds the text colour too. Replacing `backgroundColor` leaves it as it was, so check the two
// together.
extern DesignToken<NRUKFontSettings()> font;

}  // namespace NRUKTextTooltipCreator

}  // namespace NuvriUIKit::NRUKStyleGuide
