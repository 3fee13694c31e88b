#pragma once

#include "platform/graphics/CGPath.h"

#include <optional>
#include <vector>

namespace NuvriUIKit {

struct NRUKLineStyle;

/// The outline of the path's stroke, with mitred joins. With a pattern, it is that of the dashes alone.
CGPath stroke(const CGPath& path, CGFloat width, CGLineCap cap, const std::optional<std::vector<CGFloat>>& pattern = {},
              CGFloat phase = 0);
CGPath stroke(const CGPath& path, const NRUKLineStyle& style);

}  // namespace NuvriUIKit
