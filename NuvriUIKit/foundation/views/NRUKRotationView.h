#pragma once

#include "NuvriUIKit/foundation/views/NRUKRotation.h"
#include "platform/core/NSRunLoop.h"
#include "platform/views/NSView.h"

#include <limits>
#include <string_view>

namespace NuvriUIKit {

/// Shows one view, edge to edge, turned about its centre. Layout and hit testing know nothing of the turn.
class NRUKRotationView : public NSView {
public:
    struct Spin {
        /// Of one turn.
        NSTimeInterval duration = 1;
        /// The angle at which each turn starts, in radians.
        CGFloat phase{};
        /// How many turns to make; 0 stands for no end, too.
        float repeatCount = std::numeric_limits<float>::infinity();
        bool clockwise{};
    };

    /// The name under which the animator knows `angle`.
    static constexpr std::string_view angleKey = "angle";

    explicit NRUKRotationView(CGRect frame = {});

    /// Takes `angle` from an interface file.
    void initWithCoder(NSCoder& coder) override;

    /// In radians, anticlockwise. Inside a group that allows implicit animation, the content turns there smoothly.
    CGFloat angle() const { return angle_; }
    virtual void setAngle(CGFloat angle);

    NRUKRotation rotation() const { return NRUKRotation::radians(angle_); }
    virtual void setRotation(NRUKRotation rotation) { setAngle(rotation.radians()); }

    /// An empty view at first. A new one takes the place of all subviews.
    NSView& contentView() const { return *contentView_; }
    virtual void setContentView(Ref<NSView> view);

    /// Turns the content at a steady pace, until the turns are done or the angle is set.
    void startSpinning(const Spin& spin);

    /// Leaves the content at the angle that it has reached.
    void stopSpinning();

    bool wantsUpdateLayer() const override { return true; }
    void updateLayer() override { updateRotation(); }

protected:
    NRUKRotationView(CGRect frame, Ref<NSView> contentView);

private:
    void placeContentView(Ref<NSView> view);
    void updateRotation();

    CGFloat angle_ = 0;
    Ref<NSView> contentView_;
};

}  // namespace NuvriUIKit
