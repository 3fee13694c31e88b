#pragma once

#include "platform/core/Bundle.h"

#include <optional>

namespace NuvriUIKit {

class NSView;

/// Fills the view with the view from the interface file that is named after its class, which is that file's first
/// object or else its last. The file is sought in `bundle`, or in the class's own. Without one the process stops.
void addSubviewFromNib(NSView& view, const std::optional<Bundle>& bundle = {});

}  // namespace NuvriUIKit
