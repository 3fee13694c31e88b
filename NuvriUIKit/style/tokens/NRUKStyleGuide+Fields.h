#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/theme/NRUKThemeColor.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKFill.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

#include <optional>

namespace NuvriUIKit::NRUKStyleGuide {

/// The look that the fields built on a stack button share.
namespace FieldComponent {

extern DesignToken<NRUKStatefulSettings<NSColor>(NRUKComponentType::Control::Size, NRUKThemeColorBase)> background;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>(NRUKComponentType::Control::Size, NRUKThemeColorBase)> font;
/// The named field and the search field follow it, unless their own corner tokens are replaced.
extern DesignToken<NRUKCornerSettings()> corner;

}  // namespace FieldComponent

namespace NRUKStatefullTextField {

extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> fontSettings;

}  // namespace NRUKStatefullTextField

namespace NRUKInputTextField {

/// None keeps the system's colour.
extern DesignToken<Ref<NSColor>()> selectionColor;
extern DesignToken<Ref<NSColor>()> curcorColor;

}  // namespace NRUKInputTextField

namespace NRUKNamedTextField {

extern DesignToken<NRUKStatefulBorder(NRUKComponentType::Control::Size)> borderSettings;
extern DesignToken<NRUKCornerSettings()> cornerSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> nameFontSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> inputFontSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> errorFontSettings;
extern DesignToken<NRUKAssetSettings()> deleteAssets;
extern DesignToken<CGFloat()> nameFieldHeight;
extern DesignToken<CGFloat()> borderedViewHeight;
extern DesignToken<CGFloat()> errorReservedHeight;
extern DesignToken<std::optional<CGFloat>()> textFieldPadding;

}  // namespace NRUKNamedTextField

namespace NRUKSearchTextField {

extern DesignToken<NRUKStatefulBorder()> borderSettings;
extern DesignToken<NRUKStatefulBorder()> borderFocusSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFill>()> background;
extern DesignToken<NRUKCornerSettings()> cornerSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> placeholderFontSettings;
extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> inputFontSettings;
extern DesignToken<NRUKAssetSettings()> deleteAssets;
extern DesignToken<NSEdgeInsets(NRUKComponentType::Control::Size)> contentPadding;
/// Seconds from the last keystroke to a submission while typing.
extern DesignToken<double()> defaultContinuousSearchDelay;

}  // namespace NRUKSearchTextField

namespace NRUKParallaxPathControl {

extern DesignToken<NRUKStatefulSettings<NRUKFontSettings>()> fontSettings;

}  // namespace NRUKParallaxPathControl

}  // namespace NuvriUIKit::NRUKStyleGuide
