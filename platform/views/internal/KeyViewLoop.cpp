#include "platform/views/internal/KeyViewLoop.h"

#include "platform/views/NSView.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

/// The stops within one subview, and where that subview lies as a reader meets it: downwards, and along the line.
struct Group {
    std::vector<Ref<NSView>> stops;
    CGFloat top;
    CGFloat bottom;
    CGFloat start;
};

Group groupOf(const NSView& view, std::vector<Ref<NSView>> stops) {
    const CGRect frame = view.frame();
    const CGFloat top = view.superview()->isFlipped() ? frame.minY() : -frame.maxY();
    return {std::move(stops), top, top + frame.height(), isInterfaceRightToLeft() ? -frame.maxX() : frame.minX()};
}

// A line is a run of groups that all share some height.
void sortIntoReadingOrder(std::vector<Group>& groups) {
    std::ranges::stable_sort(groups, {}, &Group::top);
    for (auto line = groups.begin(); line != groups.end();) {
        auto end = line + 1;
        for (CGFloat bottom = line->bottom; end != groups.end() && end->top < bottom; ++end)
            bottom = std::min(bottom, end->bottom);
        std::ranges::stable_sort(line, end, {}, &Group::start);
        line = end;
    }
}

}  // namespace

std::vector<Ref<NSView>> keyViewLoop(NSView& root, const NSView* origin) {
    if (root.isHidden())
        return {};
    root.prepareKeyViewLoop();
    std::vector<Group> groups;
    for (const auto& subview : root.subviews())
        if (auto stops = keyViewLoop(*subview, origin); !stops.empty())
            groups.push_back(groupOf(*subview, std::move(stops)));
    sortIntoReadingOrder(groups);

    std::vector<Ref<NSView>> loop;
    if (&root == origin || root.canBecomeKeyView())
        loop.emplace_back(&root);
    for (Group& group : groups)
        std::ranges::move(group.stops, std::back_inserter(loop));
    return loop;
}

}  // namespace NuvriUIKit
