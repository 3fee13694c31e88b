#include "NuvriUIKit/foundation/shapes/NRUKCGPath+Extensions.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"

namespace NuvriUIKit {

CGPath stroke(const CGPath& path, CGFloat width, CGLineCap cap, const std::optional<std::vector<CGFloat>>& pattern,
              CGFloat phase) {
    const CGPath line = pattern ? path.dashed(*pattern, phase) : path;
    return line.stroked({.width = width, .cap = cap});
}

CGPath stroke(const CGPath& path, const NRUKLineStyle& style) {
    return stroke(path, style.width, style.cap, style.pattern, style.phase);
}

}  // namespace NuvriUIKit
