#pragma once

#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"

namespace NuvriUIKit::NRUKStyleGuide {

/// The looks of a status view that has no settings of its own. A triangle shares its circle's.
namespace NRUKStatusView {

/// Required.
extern DesignToken<NRUKStatusViewSettings()> successSettings;
extern DesignToken<NRUKStatusViewSettings()> infoSettings;
extern DesignToken<NRUKStatusViewSettings()> warningSettings;
extern DesignToken<NRUKStatusViewSettings()> attentionSettings;
extern DesignToken<NRUKStatusViewSettings()> failureSettings;

/// For the framework's own spinning ring; not for a host to replace.
extern const DesignToken<NRUKStatusViewSettings()> spinningSettings;

}  // namespace NRUKStatusView

}  // namespace NuvriUIKit::NRUKStyleGuide
