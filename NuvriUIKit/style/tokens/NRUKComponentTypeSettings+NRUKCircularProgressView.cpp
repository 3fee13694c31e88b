/*
 * Defines the circular progress view's tokens without stock values, so calling one before the host
 * has assigned it stops the process. `decltype` takes each signature from the header, where a
 * change of type has to be made.
 */
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKCircularProgressView.h"

namespace NuvriUIKit::NRUKComponentTypeSettings {

namespace NRUKCircularProgressView {

constinit decltype(backgroundLine) backgroundLine{RequiredToken{}};
constinit decltype(progressLine) progressLine{RequiredToken{}};
constinit decltype(progress) progress{RequiredToken{}};
constinit decltype(animateRotationClockwise) animateRotationClockwise{RequiredToken{}};
constinit decltype(animationRotationSpeed) animationRotationSpeed{RequiredToken{}};
constinit decltype(size) size{RequiredToken{}};

}  // namespace NRUKCircularProgressView

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
