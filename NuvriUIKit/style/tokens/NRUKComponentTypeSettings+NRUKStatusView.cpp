/*
 * Defines the status view's settings token, which stops the process if called before the host
 * assigns it.
 */
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStatusView.h"

namespace NuvriUIKit::NRUKComponentTypeSettings {

namespace NRUKStatusView {

constinit decltype(settings) settings{RequiredToken{}};

}  // namespace NRUKStatusView

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
