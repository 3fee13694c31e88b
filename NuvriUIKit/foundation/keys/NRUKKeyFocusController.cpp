#include "NuvriUIKit/foundation/keys/NRUKKeyFocusController.h"

#include "platform/graphics/NSBezierPath.h"
#include "platform/graphics/NSImage.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {

NRUKKeyFocusController::NRUKKeyFocusController(NSView& view, Preset preset)
    : enableRegularFocus_(preset == Preset::textField), enableFullKeyboardFocus_(preset != Preset::inactive),
      view_(&view) {}

void NRUKKeyFocusController::setDrawFocusRing(bool draws) {
    drawFocusRing_ = draws;
    if (focused_ && view())
        view()->setNeedsDisplay();
}

bool NRUKKeyFocusController::canBecomeKeyView() const {
    if (!view() || view()->isHiddenOrHasHiddenAncestor())
        return false;
    return enableRegularFocus_ || (enableFullKeyboardFocus_ && NSApplication::shared().isFullKeyboardAccessEnabled());
}

bool NRUKKeyFocusController::becomeFirstResponder() {
    if (!canBecomeKeyView())
        return false;
    changeFocus(true);
    return true;
}

void NRUKKeyFocusController::changeFocus(bool focused) {
    focused_ = focused;
    const Ref view = view_.lock();
    if (const Ref delegate = delegate_.lock(); delegate && view)
        delegate->viewDidChangeFocus(*view, focused);
}

CGRect NRUKKeyFocusController::focusRingMaskBounds() const {
    if (ringFrame_)
        return ringFrame_();
    return view() ? view()->bounds() : CGRect{};
}

bool NRUKKeyFocusController::drawFocusRingMask() const {
    if (drawFocusRing_)
        return true;
    const Ref keep = this;
    if (const Ref image = ringImage_()) {
        image->draw(focusRingMaskBounds());
        return true;
    }
    const std::optional<CGPath> path = ringPath_();
    if (path)
        NSBezierPath(*path).fill();
    return path.has_value();
}

}  // namespace NuvriUIKit
