#include "platform/core/NSAppearance.h"

namespace NuvriUIKit {

InterfaceEnvironment& InterfaceEnvironment::current() {
    static constinit InterfaceEnvironment environment;
    return environment;
}

}  // namespace NuvriUIKit
