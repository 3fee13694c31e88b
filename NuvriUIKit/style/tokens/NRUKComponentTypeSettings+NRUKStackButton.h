#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/theme/NRUKThemeColor.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKFill.h"
#include "NuvriUIKit/style/values/NRUKShadowSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit::NRUKComponentTypeSettings {

/// The body of a button, by its style, its size and the colour family it sits on.
namespace NRUKStackButton {

/// Required.
extern DesignToken<CGSize(NRUKComponentType::Control::Size)> size;
extern DesignToken<NRUKStatefulSettings<NRUKFill>(NRUKComponentType::Control::Style, NRUKThemeColorBase)> background;
extern DesignToken<NRUKStatefulSettings<NRUKShadowSettings>(NRUKComponentType::Control::Style, NRUKThemeColorBase)>
    shadow;
extern DesignToken<NRUKStatefulBorder(NRUKComponentType::Control::Style, NRUKComponentType::Control::Size,
                                      NRUKThemeColorBase)>
    border;
extern DesignToken<NRUKCornerSettings(NRUKComponentType::Control::Style)> corner;

/// Ready to be assigned to the first four above. The corner is for the brand alone to choose.
extern DesignToken<CGSize(NRUKComponentType::Control::Size)> defaultSize;
extern DesignToken<NRUKStatefulSettings<NRUKFill>(NRUKComponentType::Control::Style, NRUKThemeColorBase)>
    defaultBackground;
extern DesignToken<NRUKStatefulSettings<NRUKShadowSettings>(NRUKComponentType::Control::Style, NRUKThemeColorBase)>
    defaultShadow;
extern DesignToken<NRUKStatefulBorder(NRUKComponentType::Control::Style, NRUKComponentType::Control::Size,
                                      NRUKThemeColorBase)>
    defaultBorder;

}  // namespace NRUKStackButton

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
