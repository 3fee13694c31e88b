#pragma once

#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKShadowSettings.h"

/// The drop shadows of buttons, floating action buttons, tiles and rows, all in `NRUKBrandColor::shadow`.
namespace NuvriUIKit::NRUKStyleGuide::Shadow {

extern DesignToken<NRUKShadowSettings()> buttonNormal;
extern DesignToken<NRUKShadowSettings()> buttonHover;
extern DesignToken<NRUKShadowSettings()> buttonPress;
extern DesignToken<NRUKShadowSettings()> fabNormal;
extern DesignToken<NRUKShadowSettings()> fabHover;
extern DesignToken<NRUKShadowSettings()> fabPress;
extern DesignToken<NRUKShadowSettings()> tileNormal;
extern DesignToken<NRUKShadowSettings()> tileHover;
extern DesignToken<NRUKShadowSettings()> tilePress;
extern DesignToken<NRUKShadowSettings()> rowHover;

/// Each reads its three tokens above anew, and has no shadow while disabled.
extern DesignToken<NRUKStatefulSettings<NRUKShadowSettings>()> button;
extern DesignToken<NRUKStatefulSettings<NRUKShadowSettings>()> fab;
extern DesignToken<NRUKStatefulSettings<NRUKShadowSettings>()> tile;

}  // namespace NuvriUIKit::NRUKStyleGuide::Shadow
