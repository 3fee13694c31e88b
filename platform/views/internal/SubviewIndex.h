#pragma once

#include "platform/core/NSObject.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace NuvriUIKit {

class NSView;

/// The subviews of a view that has many, sorted by where they start across and down, so that a hit test looks only at
/// those that may be under the point. It is made once hit tests come more often than the subviews move.
class SubviewIndex {
public:
    /// Fewer subviews than this are quicker to look at one by one.
    static constexpr std::size_t fewSubviews = 64;

    /// The places among the subviews of those that may be under the point, in the superview's coordinates, topmost
    /// first; or false, when the subviews are too few or have moved since the last few hit tests.
    bool findCandidates(CGPoint point, std::span<const Ref<NSView>> subviews, std::vector<std::uint32_t>& candidates);

    /// A subview came, went or moved.
    void invalidate();

private:
    struct Start {
        CGFloat position;
        std::uint32_t place;
    };

    /// The subviews by where they start on one axis, and the longest of them on it.
    struct Axis {
        std::vector<Start> starts;
        CGFloat longest = 0;

        std::span<const Start> reaching(CGFloat position) const;
    };

    void build(std::span<const Ref<NSView>> subviews);

    Axis across_;
    Axis down_;
    bool isBuilt_ = false;
    int scansSinceChange_ = 0;
};

}  // namespace NuvriUIKit
