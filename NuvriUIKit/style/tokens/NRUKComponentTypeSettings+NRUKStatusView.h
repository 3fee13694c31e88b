#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/components/NRUKStatusViewState.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"

namespace NuvriUIKit::NRUKComponentTypeSettings {

namespace NRUKStatusView {

/// Required. `NRUKComponentType::NRUKStatusView` has the measures that suit each layout.
extern DesignToken<NRUKStatusViewSettings(NRUKStatusViewState, NRUKComponentType::NRUKStatusView::SecondaryType,
                                          NRUKComponentType::NRUKStatusView::Layout,
                                          NRUKComponentType::NRUKStatusView::ColorScheme)>
    settings;

}  // namespace NRUKStatusView

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
