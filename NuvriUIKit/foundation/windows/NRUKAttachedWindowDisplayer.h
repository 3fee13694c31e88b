#pragma once

#include "platform/core/Callback.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/NSParagraphStyle.h"

#include <cstdint>
#include <variant>

namespace NuvriUIKit {

class NSView;
class NSWindow;
struct NSEvent;

/// Shows a view in a borderless child window above or below an anchor view. The window closes when a mouse button comes
/// up outside it, on Escape while it is key, with its parent, and when the displayer goes.
class NRUKAttachedWindowDisplayer : public NSObject {
public:
    /// Lines the content up with the anchor, then shifts it by a fraction of its own width and by a constant.
    struct HorizontalAlignment {
        /// The "to centre" cases put that edge of the content at the anchor's centre.
        enum class Kind : std::uint8_t { leading, leadingToCenter, center, trailingToCenter, trailing };

        Kind kind{};
        CGFloat fraction{};
        CGFloat constant{};
    };

    struct Attachment {
        bool showBelow = true;
        /// A point is the offset from the anchor's left edge, with y leading away from the anchor.
        std::variant<CGPoint, NSTextAlignment, HorizontalAlignment> placement{};
        /// A key window also keeps the click that closes it from reaching its target.
        bool makeKey{};
        bool mirrorForRTL = true;
    };

    /// Gets the event that closed the window, if one did.
    using CloseCallback = Callback<void(const NSEvent*)>;

    virtual bool expanded() const { return bool(attachedWindow_); }
    NSWindow* attachedWindow() const { return attachedWindow_.get(); }
    NSWindow* parentWindow() const { return parentWindow_.get(); }

    const Callback<void()>& windowDidOpenCallback() const { return windowDidOpenCallback_; }
    virtual void setWindowDidOpenCallback(Callback<void()> callback) { windowDidOpenCallback_ = std::move(callback); }

    /// Runs when the window has closed, while the displayer still counts as `expanded`.
    const CloseCallback& windowDidCloseCallback() const { return windowDidCloseCallback_; }
    virtual void setWindowDidCloseCallback(CloseCallback callback) { windowDidCloseCallback_ = std::move(callback); }

    /// Carried for clients and subclasses: which clicks are swallowed depends on `Attachment::makeKey` alone.
    bool swallowClickEvent() const { return swallowClickEvent_; }
    virtual void setSwallowClickEvent(bool swallows) { swallowClickEvent_ = swallows; }

    bool closeOnMouseExit() const { return closeOnMouseExit_; }
    virtual void setCloseOnMouseExit(bool closes) { closeOnMouseExit_ = closes; }

    /// Does nothing while a window is open, or when the anchor is in no window.
    virtual void openInAttachedWindow(Ref<NSView> view, NSView& attachedToView, const Attachment& attachment);

    /// For the anchor's owner to call: closes the window if `closeOnMouseExit`.
    virtual void mouseExitedAttachedView();

    virtual void closeAttachedWindow() { closeAttachedWindowWithEvent(nullptr); }
    virtual void closeAttachedWindowWithEvent(const NSEvent* event);

protected:
    ~NRUKAttachedWindowDisplayer() override;

private:
    bool swallowClickEvent_ = true;
    bool closeOnMouseExit_ = false;
    bool isClosing_ = false;
    Callback<void()> windowDidOpenCallback_;
    CloseCallback windowDidCloseCallback_;
    Weak<NSWindow> parentWindow_;
    Weak<NSWindow> attachedWindow_;
};

}  // namespace NuvriUIKit
