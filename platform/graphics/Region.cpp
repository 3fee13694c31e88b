/*
 * Collects rectangles and merges those that overlap, those that join without waste and, once the
 * list is full, the pair that wastes least, so that the list stays short and free of overlaps.
 */
#include "platform/graphics/Region.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

constexpr std::size_t mostRects = 12;

CGFloat area(const CGRect& rect) {
    return rect.width() * rect.height();
}

/// What would be repainted needlessly if two rectangles became one.
CGFloat waste(const CGRect& a, const CGRect& b) {
    return area(a.union_(b)) - area(a) - area(b);
}

}  // namespace

void Region::add(const CGRect& rect) {
    if (rect.isEmpty() || !rect.isFinite())
        return;
    // Two 10 by 10 squares side by side waste 200 - 100 - 100 = 0 and become one.
    auto partner = std::ranges::find_if(
        rects_, [&](const CGRect& other) { return other.intersects(rect) || waste(other, rect) <= 0; });
    if (partner == rects_.end() && rects_.size() == mostRects)
        partner = std::ranges::min_element(rects_, {}, [&](const CGRect& other) { return waste(other, rect); });
    if (partner == rects_.end()) {
        rects_.push_back(rect);
    } else if (!partner->contains(rect)) {
        const CGRect merged = partner->union_(rect);
        rects_.erase(partner);
        // The larger rectangle may now touch others, so it is added afresh; each round removes one
        // rectangle, which ends the recursion.
        add(merged);
    }
}

CGRect Region::bounds() const {
    CGRect bounds;
    for (const CGRect& rect : rects_)
        bounds = bounds.union_(rect);
    return bounds;
}

bool Region::intersects(const CGRect& rect) const {
    return std::ranges::any_of(rects_, [&rect](const CGRect& own) { return own.intersects(rect); });
}

}  // namespace NuvriUIKit
