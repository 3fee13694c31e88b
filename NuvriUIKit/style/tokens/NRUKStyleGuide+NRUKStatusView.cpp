/*
 * Gives five kinds of status no stock look, only a shared message that leaves them to the brand,
 * and gives the spinning ring a look of its own.
 */
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKStatusView.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

namespace NuvriUIKit::NRUKStyleGuide {
namespace {

constexpr RequiredToken leftToTheBrand{"Setup by brand definition"};

}  // namespace

namespace NRUKStatusView {

constinit DesignToken<NRUKStatusViewSettings()> successSettings{leftToTheBrand};
constinit DesignToken<NRUKStatusViewSettings()> infoSettings{leftToTheBrand};
constinit DesignToken<NRUKStatusViewSettings()> warningSettings{leftToTheBrand};
constinit DesignToken<NRUKStatusViewSettings()> attentionSettings{leftToTheBrand};
constinit DesignToken<NRUKStatusViewSettings()> failureSettings{leftToTheBrand};

// Const, so it cannot be reassigned. The theme is asked for its colour inside the function, not
// during static initialisation.
constinit const DesignToken<NRUKStatusViewSettings()> spinningSettings{
    [] { return stock::bareGlyph(NRUKTheme::onBackground()); }};

}  // namespace NRUKStatusView

}  // namespace NuvriUIKit::NRUKStyleGuide
