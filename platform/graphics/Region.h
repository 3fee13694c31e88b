#pragma once

#include "platform/graphics/Geometry.h"

#include <span>
#include <vector>

namespace NuvriUIKit {

/// The area that needs repainting, as a few rectangles that never overlap. It covers all that was added, and may cover
/// more. Rectangles that lie on the pixel grid stay on it.
class Region {
public:
    Region() = default;
    Region(const CGRect& rect) { add(rect); }

    /// Ignores a rectangle that is empty or not finite.
    void add(const CGRect& rect);
    void clear() { rects_.clear(); }

    bool isEmpty() const { return rects_.empty(); }
    std::span<const CGRect> rects() const { return rects_; }
    CGRect bounds() const;
    bool intersects(const CGRect& rect) const;

private:
    std::vector<CGRect> rects_;
};

}  // namespace NuvriUIKit
