#pragma once

#include "platform/views/NSView.h"

#include <cstdint>

namespace NuvriUIKit {

/// Holds a view's one subview, which may be wider than the view, and slides it sideways to show the rest. Progress runs
/// from 0, at rest against one edge, to 1, where the other end shows. The view owns the track and outlives it.
class ParallaxTrack final : public NSObject {
public:
    enum class Edge : std::uint8_t { leading, trailing };

    /// Adds `content` at the view's full height, at rest against the leading edge, and clips it to the view.
    ParallaxTrack(NSView& view, Ref<NSView> content);

    Edge restingEdge() const { return restingEdge_; }

    /// Also puts the content at rest.
    void setRestingEdge(Edge edge);

    /// Renews the view's tracking area.
    void trackPointer();

    bool overflows() const { return overflow() > 0; }

    /// The progress that shows the part of the content that corresponds to the pointer's place in the view. Within
    /// `deadZone` of a side, that is the content's end on that side.
    CGFloat progressAt(CGPoint pointerInWindow, CGFloat deadZone) const;

    /// Content that fits is at rest at any progress.
    void jump(CGFloat progress) { anchor_->setConstant(offset(progress)); }

    /// The same over the duration of the current animation group.
    void glide(CGFloat progress) { anchor_->animator().setConstant(offset(progress)); }

private:
    CGFloat overflow() const;
    CGFloat offset(CGFloat progress) const;

    NSView& view_;
    Ref<NSView> content_;
    Ref<NSLayoutConstraint> anchor_;
    Edge restingEdge_ = Edge::leading;
};

}  // namespace NuvriUIKit
