#pragma once

#include "platform/controls/table/NSTableView.h"
#include "platform/core/NotificationCenter.h"

#include <cstdint>

namespace NuvriUIKit {

/// A table cell that knows whether the pointer is over it. A subclass restyles itself in `stateDidChange`.
class NRUKTableCellViewWithHover : public NSTableCellView {
public:
    enum class States : std::uint8_t { normal, hover };

    explicit NRUKTableCellViewWithHover(CGRect frame = {}) : NSTableCellView(frame) {}

    States state() const { return state_; }

    /// Runs each time the state is worked out, also when it stays the same.
    virtual void stateDidChange(States /*newValue*/) {}

    /// Whether the hover ends as soon as the enclosing scroll view scrolls.
    bool disableHoverOnScroll() const { return disableHoverOnScroll_; }
    virtual void setDisableHoverOnScroll(bool disables) { disableHoverOnScroll_ = disables; }

    bool wantsUpdateLayer() const override { return true; }
    void updateTrackingAreas() override;
    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;

protected:
    void viewDidMoveToWindow() override;

private:
    void setState(States state);
    void stopTracking();
    void registerScrollEvent();
    void onScrolled(const NSNotification& notification);

    States state_ = States::normal;
    bool disableHoverOnScroll_ = true;
    Ref<NSTrackingArea> trackingArea_;
    Ref<NSObservation> scrollObservation_;
};

}  // namespace NuvriUIKit
