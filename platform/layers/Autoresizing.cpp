/*
 * Resizes a frame one axis at a time: an axis is split into near margin, length and far margin,
 * and the change in room goes to the parts that the mask lets give way.
 */
#include "platform/layers/Autoresizing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace NuvriUIKit {
namespace {

struct Span {
    CGFloat start;
    CGFloat length;
};

/// `flexible` tells which of the near margin, the length and the far margin give way.
Span resized(Span span, std::array<bool, 3> flexible, CGFloat oldRoom, CGFloat newRoom) {
    const std::array lengths{span.start, span.length, oldRoom - span.start - span.length};
    std::array<CGFloat, 3> shares{};
    for (std::size_t i = 0; i < shares.size(); ++i)
        shares[i] = flexible[i] ? std::abs(lengths[i]) : 0;
    // When the flexible parts are all zero, each gets a share of 1. With nothing flexible the
    // shares stay 0, and the span comes back unchanged below.
    if (shares == std::array<CGFloat, 3>{})
        std::ranges::copy(flexible, shares.begin());

    const CGFloat total = shares[0] + shares[1] + shares[2], growth = newRoom - oldRoom;
    if (!std::isnormal(total) || !std::isfinite(growth))
        return span;
    // Start 10, length 30, room 100 to 190, length and far margin flexible: the shares 0, 30 and
    // 60 keep the start and make the length 30 + 90 * 30 / 90 = 60.
    return {span.start + growth * (shares[0] / total), std::max(0.0, span.length + growth * (shares[1] / total))};
}

}  // namespace

CGRect autoresizedFrame(const CGRect& frame, CAAutoresizingMask mask, CGSize oldSize, CGSize newSize) {
    using enum CAAutoresizing;
    const Span x = resized({frame.minX(), frame.width()},
                           {mask.contains(minXMargin), mask.contains(widthSizable), mask.contains(maxXMargin)},
                           oldSize.width, newSize.width);
    const Span y = resized({frame.minY(), frame.height()},
                           {mask.contains(minYMargin), mask.contains(heightSizable), mask.contains(maxYMargin)},
                           oldSize.height, newSize.height);
    return {{x.start, y.start}, {x.length, y.length}};
}

}  // namespace NuvriUIKit
