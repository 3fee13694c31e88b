#pragma once

#include "NuvriUIKit/foundation/windows/NRUKAttachedWindowDisplayer.h"
#include "platform/core/NSRunLoop.h"

#include <cstdint>
#include <optional>

namespace NuvriUIKit {

class NRUKTooltipView;
class NSColor;

/// Makes what a tooltip shows.
class NRUKTooltipCreationContext {
public:
    virtual ~NRUKTooltipCreationContext() = default;

    /// The content must be ready to be placed by constraints, and gives the bubble its size.
    virtual Ref<NSView> createContent(NRUKTooltipView& tooltip, NSView& attachedView) = 0;
};

/// Shows a tooltip for one view, at once or after a delay, in a bubble whose arrow points at the view.
class NRUKTooltipDisplayer : public NRUKAttachedWindowDisplayer {
public:
    /// Places both the bubble along the view and the arrow along the bubble.
    enum class TooltipPosition : std::uint8_t { beginning, middle, end };

    struct TooltipDisplayContext {
        TooltipPosition position = TooltipPosition::middle;
        bool showBelow = true;
        bool showOnDisabledView = false;

        /// With none, hovering shows nothing.
        std::optional<NSTimeInterval> delay = 0.5;
        CGFloat contentPadding = 8;
        Ref<NSColor> backgroundColor = defaultBackgroundColor();
        bool closeOnMouseExit = true;
        bool swallowClickEvent = false;
        Callback<void()> tooltipDidOpen{};
        CloseCallback tooltipDidClose{};

        /// Takes the place of the window and its two callbacks: the host keeps the bubble and shows it itself.
        Callback<void(NRUKTooltipView& tooltip, NSView& attachedView)> tooltipOpenCustom{};
        Callback<void(NRUKTooltipView&)> tooltipCloseCustom{};
    };

    NRUKTooltipDisplayer();

    /// Held weakly.
    NSView* attachedView() const { return attachedView_.get(); }
    virtual void setAttachedView(Weak<NSView> view) { attachedView_ = std::move(view); }

    NRUKTooltipCreationContext* toolTipCreationContext() const { return creationContext_.get(); }
    virtual void setToolTipCreationContext(Ref<NRUKTooltipCreationContext> context) {
        creationContext_ = std::move(context);
    }

    /// Setting it also sets the displayer's own `closeOnMouseExit` and `swallowClickEvent`.
    const TooltipDisplayContext& toolTipDisplayContext() const { return displayContext_; }
    virtual void setToolTipDisplayContext(TooltipDisplayContext context);

    /// Asked when the delay is over. `showPopup` does not ask.
    const Callback<bool()>& shouldShowTooltip() const { return shouldShowTooltip_; }
    virtual void setShouldShowTooltip(Callback<bool()> shouldShow) { shouldShowTooltip_ = std::move(shouldShow); }

    /// Starts the delay afresh.
    virtual void delayShowPopup();

    /// Does nothing without content to show or a view to point at, or while the last bubble still exists.
    virtual void showPopup();
    virtual void hidePopup() { closeAttachedWindow(); }

    /// Also ends the delay.
    void closeAttachedWindow() override;

protected:
    ~NRUKTooltipDisplayer() override;

private:
    static Ref<NSColor> defaultBackgroundColor();

    void showPopupWithCheck();
    void cancelDelay();

    Ref<NRUKTooltipCreationContext> creationContext_;
    TooltipDisplayContext displayContext_;
    Callback<bool()> shouldShowTooltip_;
    Weak<NSView> attachedView_;
    Weak<NRUKTooltipView> tooltipView_;
    Ref<NSTimer> timer_;
};

}  // namespace NuvriUIKit
