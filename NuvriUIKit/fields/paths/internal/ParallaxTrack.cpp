#include "NuvriUIKit/fields/paths/internal/ParallaxTrack.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Interaction.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"

#include <algorithm>
#include <utility>

namespace NuvriUIKit {
namespace {

/// How far `x` is along a width from 0 to 1, where the dead zones may meet or overlap.
CGFloat fractionAcross(CGFloat x, CGFloat width, CGFloat deadZone) {
    if (x < deadZone)
        return 0;
    if (x >= width - deadZone)
        return 1;
    return (x - deadZone) / (width - 2 * deadZone);
}

}  // namespace

ParallaxTrack::ParallaxTrack(NSView& view, Ref<NSView> content) : view_(view), content_(std::move(content)) {
    view_.layer().setMasksToBounds(true);
    emplaceContentViewPinningAnchors(view_, content_, {NSLayoutAttribute::top, NSLayoutAttribute::bottom});
    setRestingEdge(Edge::leading);
}

void ParallaxTrack::setRestingEdge(Edge edge) {
    if (anchor_)
        anchor_->setActive(false);
    restingEdge_ = edge;
    anchor_ = edge == Edge::leading ? content_->leadingAnchor().constraintEqualTo(view_.leadingAnchor())
                                    : content_->trailingAnchor().constraintEqualTo(view_.trailingAnchor());
    anchor_->setActive(true);
}

void ParallaxTrack::trackPointer() {
    using enum NSTrackingArea::Option;
    trackBounds(view_, {mouseEnteredAndExited, mouseMoved, activeAlways});
}

CGFloat ParallaxTrack::progressAt(CGPoint pointerInWindow, CGFloat deadZone) const {
    const CGFloat x = view_.convertFrom(pointerInWindow, nullptr).x;
    const CGFloat fraction = fractionAcross(x, view_.frame().width(), deadZone);
    const bool isLeftToRight = !isInterfaceRightToLeft();
    const bool restsAtLeft = isLeftToRight == (restingEdge_ == Edge::leading);
    return restsAtLeft ? fraction : 1 - fraction;
}

CGFloat ParallaxTrack::overflow() const {
    return std::max(content_->frame().width() - view_.frame().width(), 0.0);
}

CGFloat ParallaxTrack::offset(CGFloat progress) const {
    const CGFloat distance = progress * overflow();
    return restingEdge_ == Edge::leading ? -distance : distance;
}

}  // namespace NuvriUIKit
