#include "NuvriUIKit/foundation/tooltips/NRUKTooltipDisplayer.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTooltipView.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Tooltips.h"

namespace NuvriUIKit {
namespace {

using TooltipPosition = NRUKTooltipDisplayer::TooltipPosition;

struct Placement {
    CGFloat arrowFraction;
    NSTextAlignment alignment;
};

Placement placementOf(TooltipPosition position) {
    using Fractions = NRUKTooltipView::ArrowRelativePositions;
    switch (position) {
    case TooltipPosition::beginning: return {Fractions::beginning, NSTextAlignment::left};
    case TooltipPosition::middle: break;
    case TooltipPosition::end: return {Fractions::end, NSTextAlignment::right};
    }
    return {Fractions::middle, NSTextAlignment::center};
}

Ref<NRUKTooltipView> makeBubble(const NRUKTooltipDisplayer::TooltipDisplayContext& context,
                                NRUKTooltipCreationContext& creator, NSView& attachedView) {
    using enum NRUKTooltipView::ArrowOrientations;
    auto bubble = make<NRUKTooltipView>();
    bubble->style().apply({.backgroundColor = context.backgroundColor});
    bubble->setArrowPosition(NRUKTooltipView::ArrowPosition::relative(placementOf(context.position).arrowFraction));
    bubble->setArrowOrientation(context.showBelow ? top : bottom);
    if (const Ref content = creator.createContent(*bubble, attachedView))
        emplaceContentView(*bubble, content, {.padding = context.contentPadding, .insets = bubble->arrowInsets()});
    return bubble;
}

}  // namespace

NRUKTooltipDisplayer::NRUKTooltipDisplayer() {
    NRUKTooltipDisplayer::setToolTipDisplayContext(displayContext_);
}

NRUKTooltipDisplayer::~NRUKTooltipDisplayer() {
    NRUKTooltipDisplayer::closeAttachedWindow();
}

Ref<NSColor> NRUKTooltipDisplayer::defaultBackgroundColor() {
    return NRUKStyleGuide::NRUKTooltipView::backgroundColor();
}

void NRUKTooltipDisplayer::setToolTipDisplayContext(TooltipDisplayContext context) {
    setCloseOnMouseExit(context.closeOnMouseExit);
    setSwallowClickEvent(context.swallowClickEvent);
    std::swap(displayContext_, context);
}

void NRUKTooltipDisplayer::delayShowPopup() {
    cancelDelay();
    if (displayContext_.delay)
        timer_ = NSTimer::scheduled({.interval = *displayContext_.delay},
                                    weakly(this, &NRUKTooltipDisplayer::showPopupWithCheck));
}

void NRUKTooltipDisplayer::cancelDelay() {
    if (const Ref timer = std::exchange(timer_, nullptr))
        timer->invalidate();
}

void NRUKTooltipDisplayer::showPopupWithCheck() {
    if (!shouldShowTooltip_ || shouldShowTooltip_())
        showPopup();
}

void NRUKTooltipDisplayer::showPopup() {
    const Ref creator = creationContext_;
    const Ref view = attachedView_.lock();
    if (!creator || !view || tooltipView_)
        return;
    const Ref keep = this;
    const TooltipDisplayContext context = displayContext_;
    const Ref bubble = makeBubble(context, *creator, *view);
    tooltipView_ = bubble;
    if (context.tooltipOpenCustom)
        return context.tooltipOpenCustom(*bubble, *view);

    setWindowDidOpenCallback(context.tooltipDidOpen);
    setWindowDidCloseCallback(context.tooltipDidClose);
    openInAttachedWindow(bubble, *view,
                         {.showBelow = context.showBelow, .placement = placementOf(context.position).alignment});
}

void NRUKTooltipDisplayer::closeAttachedWindow() {
    const Ref keep = this;
    cancelDelay();
    if (const Ref bubble = std::exchange(tooltipView_, nullptr).lock())
        displayContext_.tooltipCloseCustom(*bubble);
    NRUKAttachedWindowDisplayer::closeAttachedWindow();
}

}  // namespace NuvriUIKit
