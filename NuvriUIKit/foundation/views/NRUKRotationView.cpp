/*
 * Turns a content view by the transform of its layer. Setting the angle, replacing the content and
 * updating the layer all end in `updateRotation`, which reads `angle_`. A spin drives `setAngle`
 * through the animator, under `angleKey`.
 */
#include "NuvriUIKit/foundation/views/NRUKRotationView.h"

#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "platform/core/NSCoder.h"
#include "platform/layers/CABasicAnimation.h"

#include <numbers>
#include <utility>

namespace NuvriUIKit {
namespace {

constexpr CGFloat fullTurn = 2 * std::numbers::pi;

}  // namespace

NRUKRotationView::NRUKRotationView(CGRect frame) : NRUKRotationView(frame, make<NSView>()) {}

NRUKRotationView::NRUKRotationView(CGRect frame, Ref<NSView> contentView) : NSView(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    placeContentView(std::move(contentView));
}

void NRUKRotationView::initWithCoder(NSCoder& coder) {
    NSView::initWithCoder(coder);
    if (const auto angle = coder.decodeDouble(angleKey))
        setAngle(*angle);
}

void NRUKRotationView::setAngle(CGFloat angle) {
    // Ends a running spin first; otherwise it would go on to overwrite the new angle.
    cancelAnimation(angleKey);
    angle_ = angle;
    updateRotation();
}

void NRUKRotationView::setContentView(Ref<NSView> view) {
    // Null becomes an empty view, because `contentView()` and `updateRotation` dereference the
    // pointer unchecked.
    placeContentView(view ? std::move(view) : make<NSView>());
}

void NRUKRotationView::startSpinning(const Spin& spin) {
    const auto turn = make<CABasicAnimation>();
    turn->setDuration(spin.duration);
    turn->setTimingFunction(CAMediaTimingFunctions::linear);
    turn->setRepeatCount(spin.repeatCount > 0 ? spin.repeatCount : Spin().repeatCount);

    setAnimation(turn, angleKey);
    // Positive angles run anticlockwise, so a clockwise spin from 0 ends at -2 pi. Start and end
    // look the same, and repeats join without a jump.
    const CGFloat end = spin.phase + (spin.clockwise ? -fullTurn : fullTurn);
    animator().set(angleKey, &NRUKRotationView::setAngle, {.from = spin.phase, .to = end});
    setAnimation(nullptr, angleKey);
}

void NRUKRotationView::stopSpinning() {
    setAngle(angle_);
}

void NRUKRotationView::placeContentView(Ref<NSView> view) {
    contentView_ = std::move(view);
    emplaceContentView(*this, contentView_, {.removeCurrent = true});
    updateRotation();
}

void NRUKRotationView::updateRotation() {
    CALayer& content = contentView_->layer();
    // The position must be set before the anchor point. With a 20 by 20 layer anchored at its
    // corner (0, 0), the centre (10, 10) is read first and the layer stays put; after the anchor
    // change it would read (0, 0) and shift by 10.
    NRUKDontAnimate(false, [&] {
        content.setPosition(content.frame().center());
        content.setAnchorPoint({0.5, 0.5});
    });
    content.setTransform(CATransform3D::rotation(angle_, 0, 0, 1));
}

}  // namespace NuvriUIKit
