#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"
#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"

namespace NuvriUIKit::NRUKStyleGuide {

namespace NRUKCheckbox {

extern DesignToken<NRUKAssetSettings()> onAssets;
extern DesignToken<NRUKAssetSettings()> mixedAssets;
extern DesignToken<NRUKAssetSettings()> offAssets;
extern DesignToken<CGFloat()> checkBoxSize;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> titleFontSettings;
/// The distance from the box to the title.
extern DesignToken<CGFloat()> titleFontOffset;

}  // namespace NRUKCheckbox

namespace NRUKRadioButton {

extern DesignToken<NRUKAssetSettings()> onAssets;
extern DesignToken<NRUKAssetSettings()> offAssets;

}  // namespace NRUKRadioButton

namespace NRUKAnimatedToggleButton {

/// The track: the normal colour while off, the pressed one while on.
extern DesignToken<NRUKStatefulSettings<NSColor>()> colorSettings;
extern DesignToken<NRUKFontSettings()> offFontSettings;
extern DesignToken<NRUKFontSettings()> onFontSettings;
extern DesignToken<Ref<NSColor>()> shadowColor;
extern DesignToken<NRUKCornerSettings()> cornerSettings;
extern DesignToken<NRUKStatefulBorder()> borderSettings;
extern DesignToken<NRUKStatefulSettings<NSColor>()> iconBackgroundColor;
extern DesignToken<Ref<NSColor>()> iconShadowColor;
extern DesignToken<NRUKStatusViewSettings()> offSettings;
extern DesignToken<NRUKStatusViewSettings()> onSettings;
extern DesignToken<NRUKStatusViewSettings()> offBusySettings;
extern DesignToken<NRUKStatusViewSettings()> onBusySettings;

}  // namespace NRUKAnimatedToggleButton

namespace NRUKTooltipButton {

extern DesignToken<NRUKCornerSettings()> cornerSettings;
extern DesignToken<NRUKStatefulBorder()> borderSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> symbolFont;
extern DesignToken<CGFloat()> tooltipSymbolTopOffset;

}  // namespace NRUKTooltipButton

/// This namespace and those below are for a host's own views; no control of the framework reads them.
namespace NRUKTextButton {

extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> fontSettings;

}  // namespace NRUKTextButton

namespace NRUKImageButton {

extern DesignToken<NRUKCornerSettings()> cornerSettings;

}  // namespace NRUKImageButton

namespace NRUKAccesoryView {

extern bool pointsHorizontaly;
extern CGFloat lineWidth;
extern DesignToken<Ref<NSColor>()> lineColor;

}  // namespace NRUKAccesoryView

namespace NRUKBusyView {

extern DesignToken<Ref<NSColor>()> backgroundColor;
extern DesignToken<CGFloat()> progressViewSize;

}  // namespace NRUKBusyView

}  // namespace NuvriUIKit::NRUKStyleGuide
