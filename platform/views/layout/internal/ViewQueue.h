#pragma once

#include "platform/views/NSView.h"
#include "platform/views/layout/internal/ViewLayout.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace NuvriUIKit {

/// Views that wait for some work: lower levels first, and within a level in the order of their arrival. It does not
/// keep them alive.
class ViewQueue {
public:
    bool isEmpty() const { return count_ == 0; }

    void push(NSView* view, std::size_t level) {
        if (level >= levels_.size())
            levels_.resize(level + 1);
        levels_[level].views.emplace_back(view);
        lowest_ = count_++ == 0 ? level : std::min(lowest_, level);
    }

    /// The next view that still exists; none when the queue is empty.
    Ref<NSView> pop() {
        while (!isEmpty()) {
            while (levels_[lowest_].views.empty())
                ++lowest_;
            Level& level = levels_[lowest_];
            Ref<NSView> view = level.views[level.next++].get();
            --count_;
            if (level.next == level.views.size())
                level = Level();
            if (view)
                return view;
        }
        return nullptr;
    }

private:
    struct Level {
        std::vector<CompactWeak<NSView>> views;
        std::size_t next = 0;
    };

    std::vector<Level> levels_;
    std::size_t lowest_ = 0;
    std::size_t count_ = 0;
};

/// Views of one engine that wait to be placed, shallower first and within a level in the order of their arrival. It
/// names each view at most once and holds it by a plain pointer: the engine takes a view out when the view leaves it,
/// and a view leaves its engine before it can go. The view keeps its place in the level, so that it leaves at once.
class PlacementQueue {
public:
    bool isEmpty() const { return count_ == 0; }

    void push(ViewLayout& layout) {
        std::uint32_t& slot = layout.notes.placementSlot;
        if (slot != 0)
            return;
        const std::size_t level = layout.notes.depth;
        if (level >= levels_.size())
            levels_.resize(level + 1);
        std::vector<ViewLayout*>& views = levels_[level].views;
        views.push_back(&layout);
        slot = static_cast<std::uint32_t>(views.size());
        lowest_ = count_++ == 0 ? level : std::min(lowest_, level);
    }

    void remove(ViewLayout& layout) {
        if (const std::uint32_t slot = std::exchange(layout.notes.placementSlot, 0); slot != 0) {
            levels_[layout.notes.depth].views[slot - 1] = nullptr;
            --count_;
        }
    }

    /// The next view; none when the queue is empty.
    ViewLayout* pop() {
        while (!isEmpty()) {
            Level& level = levels_[lowest_];
            if (level.next == level.views.size()) {
                level = Level();
                ++lowest_;
                continue;
            }
            if (ViewLayout* layout = level.views[level.next++]) {
                layout->notes.placementSlot = 0;
                --count_;
                if (count_ == 0)
                    level = Level();
                return layout;
            }
        }
        return nullptr;
    }

private:
    struct Level {
        std::vector<ViewLayout*> views;
        std::size_t next = 0;
    };

    std::vector<Level> levels_;
    std::size_t lowest_ = 0;
    std::size_t count_ = 0;
};

}  // namespace NuvriUIKit
