#pragma once

#include "platform/core/NSObject.h"

#include <vector>

namespace NuvriUIKit {

class NSView;

/// The views under `root` that can become key, in reading order. `origin` is listed in its place even if it cannot.
std::vector<Ref<NSView>> keyViewLoop(NSView& root, const NSView* origin);

}  // namespace NuvriUIKit
