#pragma once

#include "platform/views/NSView.h"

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

}  // namespace NuvriUIKit
