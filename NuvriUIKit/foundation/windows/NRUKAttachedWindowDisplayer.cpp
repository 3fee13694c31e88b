/*
 * Opens a view in a borderless panel beside an anchor and closes it again. `openInAttachedWindow`
 * makes the panel, works out its top left corner and attaches it to the anchor's window. The panel
 * watches clicks and keys and reports them to `closeAttachedWindowWithEvent`, which closes it,
 * runs the callback and only then forgets it. Closing can start at the panel or at the displayer,
 * so each side guards against being called back by the other.
 */
#include "NuvriUIKit/foundation/windows/NRUKAttachedWindowDisplayer.h"

#include "NuvriUIKit/foundation/keys/NRUKKeyMonitor.h"
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"
#include "platform/core/NSAppearance.h"
#include "platform/graphics/NSColor.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {
namespace {

using Attachment = NRUKAttachedWindowDisplayer::Attachment;
using HorizontalAlignment = NRUKAttachedWindowDisplayer::HorizontalAlignment;
using Kind = HorizontalAlignment::Kind;
using Verdict = NSEventMonitor::Verdict;

constexpr CGFloat gapToAnchor = 1;

/// Watches for the clicks and the key that dismiss it, and has its displayer do the closing.
class AttachmentWindow final : public NRUKPanel {
public:
    AttachmentWindow(NRUKAttachedWindowDisplayer& displayer, bool canBecomeKey)
        : NRUKPanel({}, borderless), displayer_(&displayer), canBecomeKey_(canBecomeKey) {
        // A clear window that is not opaque shows only what its content draws, so rounded corners
        // stay visible.
        setBackgroundColor(NSColor::clear());
        setOpaque(false);
        setHasShadow(true);

        // The global monitor sees clicks that go to other applications, and can only observe them.
        // The local one sees this application's own clicks and can withhold them, which is why it
        // needs the presses too.
        globalMonitor_ = NSEventMonitor::global(NSEvent::anyMouseUp, weakly(this, &AttachmentWindow::dismiss));
        localMonitor_ = NSEventMonitor::local(NSEvent::anyMouseDown | NSEvent::anyMouseUp,
                                              weakly(this, &AttachmentWindow::filterClick));

        using enum NRUKKeyMonitor::Option;
        keyMonitor_->setOptions({passWhenNotConsumed, passWhenNoAction});
        keyMonitor_->setCancel(weakly(this, [](AttachmentWindow& self, const NSEvent& event) {
            self.dismiss(event);
            return true;
        }));
        keyMonitor_->activate(*this);
    }

    bool canBecomeKeyWindow() const override { return canBecomeKey_; }

    // Drops the displayer first, so that `close` does not report back to the one that asked for
    // it.
    void closeForDisplayer() {
        displayer_ = nullptr;
        close();
    }

    void close() override {
        // Closing may release the last other reference to this window.
        const Ref keep = this;
        const Ref displayer = std::exchange(displayer_, nullptr).lock();
        globalMonitor_ = nullptr;
        localMonitor_ = nullptr;
        keyMonitor_->deactivate();
        NRUKPanel::close();

        // The displayer has yet to hear of it when the window is closed along with its parent.
        if (displayer)
            displayer->closeAttachedWindowWithEvent(nullptr);
    }

private:
    void dismiss(const NSEvent& event) {
        if (const Ref displayer = displayer_.lock())
            displayer->closeAttachedWindowWithEvent(&event);
    }

    // A click is withheld whole or not at all: whoever got its press would stay pressed without its release.
    Verdict filterClick(const NSEvent& event) {
        const Ref target = event.window.lock();
        if (target == this)
            return Verdict::pass;
        const bool isRelease = NSEvent::anyMouseUp.contains(event.type);
        // True for a press that reached its window before this one could withhold it, such as a
        // press that opened this window: its release dismisses but passes. It is read before
        // `dismiss`, whose callback may change the target.
        const bool endsPress = event.type == NSEvent::Type::leftMouseUp && target && target->isMouseDown();
        if (isRelease)
            dismiss(event);
        // With a key window, a later click outside has its press swallowed, then its release both
        // dismisses and is swallowed. Without one, clicks pass through.
        return canBecomeKey_ && !endsPress ? Verdict::swallow : Verdict::pass;
    }

    Weak<NRUKAttachedWindowDisplayer> displayer_;
    bool canBecomeKey_;
    Ref<NSEventMonitor> globalMonitor_;
    Ref<NSEventMonitor> localMonitor_;
    Ref<NRUKKeyMonitor> keyMonitor_ = make<NRUKKeyMonitor>();
};

struct Widths {
    CGFloat anchor;
    CGFloat content;
};

// The x of the content's left edge, from that of the anchor. For an anchor of 100 and a content of
// 40: leading 0, leadingToCenter 50, center 30, trailingToCenter 10, trailing 60.
CGFloat alignedX(Kind kind, Widths widths) {
    switch (kind) {
    case Kind::leading: break;
    case Kind::leadingToCenter: return widths.anchor / 2;
    case Kind::center: return (widths.anchor - widths.content) / 2;
    case Kind::trailingToCenter: return widths.anchor / 2 - widths.content;
    case Kind::trailing: return widths.anchor - widths.content;
    }
    return 0;
}

CGPoint offsetFor(const Attachment& attachment, Widths widths) {
    if (const auto* offset = std::get_if<CGPoint>(&attachment.placement))
        return *offset;
    // Centring 40 in 100 with a fraction of 0.5 and a constant of 4 gives 30 + 20 + 4 = 54.
    if (const auto* alignment = std::get_if<HorizontalAlignment>(&attachment.placement))
        return {alignedX(alignment->kind, widths) + alignment->fraction * widths.content + alignment->constant, 0};
    // Only the text alignment is left by now. Those not named here fall to the anchor's left edge.
    switch (std::get<NSTextAlignment>(attachment.placement)) {
    case NSTextAlignment::center: return {alignedX(Kind::center, widths), 0};
    case NSTextAlignment::right: return {alignedX(Kind::trailing, widths), 0};
    default: return {};
    }
}

CGPoint topLeftFor(const Attachment& attachment, const CGRect& anchor, CGSize content) {
    CGPoint offset = offsetFor(attachment, {.anchor = anchor.width(), .content = content.width});
    // Swaps the distances to the two edges: with an anchor of 100, a content of 40 and an offset
    // of 10, x becomes 50, which leaves 10 on the right.
    if (attachment.mirrorForRTL && isInterfaceRightToLeft())
        offset.x = anchor.width() - offset.x - content.width;
    // Screen y grows upwards and the result is the top edge, so a window above must add its own
    // height. For an anchor from 200 to 220 and a content 50 high, the top is at 199 below or 271
    // above, each 1 away from the anchor.
    const CGFloat distance = offset.y + gapToAnchor;
    return {anchor.minX() + offset.x,
            attachment.showBelow ? anchor.minY() - distance : anchor.maxY() + distance + content.height};
}

}  // namespace

NRUKAttachedWindowDisplayer::~NRUKAttachedWindowDisplayer() {
    // The qualified name runs this class's version, as a virtual call from a destructor would; an
    // override in a subclass is not reached.
    NRUKAttachedWindowDisplayer::closeAttachedWindowWithEvent(nullptr);
}

void NRUKAttachedWindowDisplayer::openInAttachedWindow(Ref<NSView> view, NSView& attachedToView,
                                                       const Attachment& attachment) {
    const Ref parent = attachedToView.window();
    if (expanded() || !parent)
        return;
    // Holds the displayer through the calls below, since the callback may drop the last other
    // reference.
    const Ref keep = this;
    const Ref anchor = &attachedToView;

    // The anchor may have been added or moved in this very turn.
    parent->layoutIfNeeded();
    const CGRect anchorOnScreen = parent->convertToScreen(anchor->convertTo(anchor->bounds(), nullptr));

    const auto window = make<AttachmentWindow>(*this, attachment.makeKey);
    // Recorded before the window is attached, so that a close during the steps below already finds
    // it.
    parentWindow_ = parent;
    attachedWindow_ = window;
    window->setContentView(std::move(view));
    parent->addChildWindow(window);
    // The size is read only now that the content is in place, since alignment and the position
    // above both depend on it.
    window->setFrameTopLeftPoint(topLeftFor(attachment, anchorOnScreen, window->frame().size));
    if (attachment.makeKey)
        window->makeKey();
    // Becoming key can run other code that closes the window; then no opening is reported.
    if (attachedWindow_ == window.get())
        windowDidOpenCallback_();
}

void NRUKAttachedWindowDisplayer::mouseExitedAttachedView() {
    if (closeOnMouseExit_)
        closeAttachedWindow();
}

void NRUKAttachedWindowDisplayer::closeAttachedWindowWithEvent(const NSEvent* event) {
    const Ref window = attachedWindow_.lock();
    // The order matters: with no window, the flag is left alone and cannot block a later close.
    // With one, a nested call from the window or the callback returns here.
    if (!window || std::exchange(isClosing_, true))
        return;
    const Ref keep = this;
    as<AttachmentWindow>(window)->closeForDisplayer();
    // `attachedWindow_` is still set here, so by this class's `expanded` an attempt to open
    // another window from the callback does nothing.
    windowDidCloseCallback_(event);
    attachedWindow_ = nullptr;
    parentWindow_ = nullptr;
    isClosing_ = false;
}

}  // namespace NuvriUIKit
