/*
 * Narrows a hit test on a view with many subviews to those whose frames may lie under the point.
 * The frames' left and top edges are copied into two sorted lists; a query takes a run from each,
 * keeps the shorter, and leaves the exact test to its caller. The lists are built only after
 * several queries in a row, and because they hold copies, invalidate() has to follow any change to
 * the subviews or their frames.
 */
#include "platform/views/internal/SubviewIndex.h"

#include "platform/views/NSView.h"

#include <algorithm>
#include <functional>

namespace NuvriUIKit {
namespace {

// Hit tests in a row, with nothing moving, before the index pays for itself.
constexpr int scansBeforeIndex = 4;

}  // namespace

bool SubviewIndex::findCandidates(CGPoint point, std::span<const Ref<NSView>> subviews,
                                  std::vector<std::uint32_t>& candidates) {
    if (subviews.size() < fewSubviews)
        return false;
    if (!isBuilt_) {
        // The first three calls after a change return false and leave `candidates` as it was; the
        // fourth builds the lists and answers from them.
        if (++scansSinceChange_ < scansBeforeIndex)
            return false;
        build(subviews);
    }
    const std::span<const Start> acrossRange = across_.reaching(point.x);
    const std::span<const Start> downRange = down_.reaching(point.y);
    // A subview under the point is in both runs, so either one alone misses nothing, and the
    // shorter costs less to copy and sort.
    const std::span<const Start> range = acrossRange.size() <= downRange.size() ? acrossRange : downRange;
    candidates.clear();
    for (const Start& start : range)
        candidates.push_back(start.place);
    // The run is ordered by edge, so the places have to be sorted again, highest first.
    std::ranges::sort(candidates, std::greater());
    return true;
}

void SubviewIndex::invalidate() {
    isBuilt_ = false;
    scansSinceChange_ = 0;
    across_.starts.clear();
    down_.starts.clear();
}

void SubviewIndex::build(std::span<const Ref<NSView>> subviews) {
    for (Axis* axis : {&across_, &down_}) {
        axis->starts.clear();
        axis->starts.reserve(subviews.size());
        // invalidate() leaves the old length standing, so it has to be reset here before the new
        // maximum is taken.
        axis->longest = 0;
    }
    for (std::uint32_t place = 0; place < subviews.size(); ++place) {
        const CGRect& frame = subviews[place]->frame();
        across_.starts.push_back({frame.minX(), place});
        down_.starts.push_back({frame.minY(), place});
        across_.longest = std::max(across_.longest, frame.size.width);
        down_.longest = std::max(down_.longest, frame.size.height);
    }
    for (Axis* axis : {&across_, &down_})
        std::ranges::sort(axis->starts, {}, &Start::position);
    isBuilt_ = true;
}

// A point of slack keeps an edge that the sum of a start and a length rounds away; the hit test itself is exact.
std::span<const SubviewIndex::Start> SubviewIndex::Axis::reaching(CGFloat position) const {
    // With a longest subview of 50 and a position of 200, this takes the starts from 149 to 201:
    // whatever starts before 149 has ended before 199.
    const auto first = std::ranges::lower_bound(starts, position - longest - 1, {}, &Start::position);
    const auto last = std::ranges::upper_bound(starts, position + 1, {}, &Start::position);
    return first < last ? std::span(first, last) : std::span<const Start>();
}

}  // namespace NuvriUIKit
