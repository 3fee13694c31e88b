#pragma once

#include "platform/graphics/Geometry.h"

namespace NuvriUIKit {

class NSView;

/// Solves what the view and the views within it ask for, apart from the rest of their tree. No frame changes.
CGSize fittingSizeOf(NSView& view);

}  // namespace NuvriUIKit
