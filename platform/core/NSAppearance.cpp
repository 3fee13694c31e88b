/*
 * Keeps one environment for the whole process, constant-initialised so that it is ready even while
 * other statics are being constructed.
 */
#include "platform/core/NSAppearance.h"

namespace NuvriUIKit {

InterfaceEnvironment& InterfaceEnvironment::current() {
    static constinit InterfaceEnvironment environment;
    return environment;
}

bool isInterfaceRightToLeft() {
    return InterfaceEnvironment::current().layoutDirection == NSUserInterfaceLayoutDirection::rightToLeft;
}

}  // namespace NuvriUIKit
