#pragma once

#include "NuvriUIKit/foundation/controls/MulticastDelegate.h"
#include "NuvriUIKit/foundation/controls/NRUKInteractiveControl.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeLayer.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTooltipDisplayer.h"

namespace NuvriUIKit {

class NRUKShape;
class NRUKStatefulView;

class NRUKStatefulViewDelegate {
public:
    virtual ~NRUKStatefulViewDelegate() = default;

    virtual void stateDidChange(NRUKStatefulViewStates state, NRUKStatefulView& view) = 0;
};

/// The base of most controls. It follows the pointer and the keyboard through the four interaction states, and performs
/// its action on a release inside, on Space and on an accessibility press. Its delegates, tooltip, focus controller and
/// shape layer are made on first use.
class NRUKStatefulView : public NRUKInteractiveControl {
public:
    using ActionBlock = Callback<void(NRUKStatefulView&)>;

    explicit NRUKStatefulView(CGRect frame = {});

    /// Reads `isSelected`.
    void initWithCoder(NSCoder& coder) override;

    /// A change goes to the delegates first, then to `stateChanged`.
    void setState(States state) override;
    MulticastDelegate<NRUKStatefulViewDelegate>& delegates();

    /// Each of the three setters resets `registerStateWhenWindowInactive` to whether the control now has anyone to
    /// tell.
    const ActionBlock& actionBlock() const { return actionBlock_; }
    virtual void setActionBlock(ActionBlock block);
    void setTarget(NSObject* target) override;
    void setAction(Selector action) override;

    /// Whether the control hovers, and takes the first click, in a window that is not key.
    bool registerStateWhenWindowInactive() const { return registerStateWhenWindowInactive_; }
    virtual void setRegisterStateWhenWindowInactive(bool registers);

    /// Whether the control hovers even where another view covers it.
    bool changeStateWhenNotHittable() const { return changeStateWhenNotHittable_; }
    virtual void setChangeStateWhenNotHittable(bool changes) { changeStateWhenNotHittable_ = changes; }

    virtual bool shouldUserEventPerformAction() const { return true; }
    virtual bool shouldUserEventChangeSelection() const { return true; }

    /// Flips the selection, runs `performAction`, sends the action and calls the action block. False, with none of that
    /// done, while the control is disabled or vetoes it.
    virtual bool performUserAction();

    NRUKTooltipDisplayer& displayer();
    const NRUKTooltipDisplayer::TooltipDisplayContext& toolTipDisplayContext();
    virtual void setToolTipDisplayContext(NRUKTooltipDisplayer::TooltipDisplayContext context);

    /// Makes the tooltip's content; without one, there is no tooltip.
    NRUKTooltipCreationContext* toolTipCreationContext() { return displayer().toolTipCreationContext(); }
    virtual void setToolTipCreationContext(Ref<NRUKTooltipCreationContext> context);

    /// Asked when the hover delay is over. `showTooltip` does not ask.
    const Callback<bool()>& shouldShowTooltip() { return displayer().shouldShowTooltip(); }
    virtual void setShouldShowTooltip(Callback<bool()> shouldShow) {
        displayer().setShouldShowTooltip(std::move(shouldShow));
    }

    virtual void showTooltip() { displayer().showPopup(); }
    virtual void hideTooltip() { displayer().closeAttachedWindow(); }

    /// The control's own shape, which resizes with it and which the focus ring follows.
    virtual NRUKShapeLayer& shapeLayer();
    virtual NRUKShape& shape();

    /// The shape if the shape layer exists already.
    virtual NRUKShape* _shape() const;

    void setEnabled(bool enabled) override;
    void setHidden(bool hidden) override;
    void updateLayer() override;
    void updateTrackingAreas() override;
    NSView* hitTest(CGPoint point) override;
    bool acceptsFirstMouse(const NSEvent&) const override { return registerStateWhenWindowInactive_; }
    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;
    void mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;
    bool accessibilityPerformPress() override { return performUserAction(); }

protected:
    /// `performUserAction` without regard to `shouldUserEventPerformAction`.
    bool performUserActionUnasked();

    /// Places the new shape layer; the base adds it to the view's own layer.
    virtual void addShapeLayerIntoView(Ref<NRUKShapeLayer> shapeLayer);

    void viewDidMoveToWindow() override;
    CGPath focusRingOutline() const override;

private:
    void actionDidChange();
    void moveToState(States state);
    bool isHitByPointer() const;
    bool followsPointer() const;
    void endInteraction();
    void closeTooltip();

    bool registerStateWhenWindowInactive_ = false;
    bool changeStateWhenNotHittable_ = false;
    ActionBlock actionBlock_;
    CompactRef<MulticastDelegate<NRUKStatefulViewDelegate>> delegates_;
    CompactRef<NRUKTooltipDisplayer> displayer_;
    CompactRef<NRUKShapeLayer> shapeLayer_;
};

}  // namespace NuvriUIKit
