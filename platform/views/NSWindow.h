#pragma once

#include "platform/core/NSAppearance.h"
#include "platform/views/NSResponder.h"
#include "platform/views/events/NSEvent.h"

#include <memory>

namespace NuvriUIKit {

class BackendWindow;
class Bitmap;
class CGContext;
class Compositor;
class FocusRing;
class FrameAnimation;
class NSColor;
class NSView;
class NSViewController;
class PointerRouter;

/// How a sheet or a modal panel ended. A host may use any other number.
using NSModalResponse = int;
inline constexpr NSModalResponse NSModalResponseCancel = 0, NSModalResponseOK = 1, NSModalResponseStop = -1000;

/// Each is posted with the window as its object.
inline constexpr std::string_view NSWindowDidBecomeKeyNotification = "NSWindowDidBecomeKey",
                                  NSWindowDidResignKeyNotification = "NSWindowDidResignKey",
                                  NSWindowWillCloseNotification = "NSWindowWillClose";

/// A rectangle of the screen that shows one tree of views. Title bar and borders are the desktop's, so the frame is
/// that of the content. From `orderFront` or `addChildWindow` until it is ordered out, the application owns it.
class NSWindow : public NSResponder {
public:
    enum class Style : std::uint8_t { titled = 1, closable = 2, resizable = 8 };
    using StyleMask = OptionSet<Style>;

    static constexpr StyleMask borderless{};
    static constexpr StyleMask standard{Style::titled, Style::closable, Style::resizable};

    struct SizeLimits {
        CGSize min{};
        CGSize max{};

        bool operator==(const SizeLimits&) const = default;
    };

    /// Without a size, the window takes its content's fitting size before it is placed or shown.
    explicit NSWindow(CGRect contentRect = {}, StyleMask styleMask = standard);

    StyleMask styleMask() const { return styleMask_; }
    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    Ref<NSColor> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Ref<NSColor> color);

    /// A window that is not opaque shows what lies behind it wherever its own pixels let that through.
    bool isOpaque() const { return isOpaque_; }
    void setOpaque(bool opaque);
    bool hasShadow() const { return hasShadow_; }
    void setHasShadow(bool hasShadow) { hasShadow_ = hasShadow; }

    /// Whether dragging a spot where no view takes the click moves the window.
    bool isMovableByWindowBackground() const { return isMovableByBackground_; }
    void setMovableByWindowBackground(bool movable) { isMovableByBackground_ = movable; }

    /// Never none: a window starts with a plain view.
    NSView* contentView() const { return contentView_.get(); }
    void setContentView(Ref<NSView> view);

    /// Setting a controller makes its view the content view.
    NSViewController* contentViewController() const { return contentViewController_.get(); }
    void setContentViewController(Ref<NSViewController> controller);

    /// In screen coordinates. Where the content's constraints rule the size out, layout corrects it and keeps the top
    /// left corner in place. Children follow their parent.
    CGRect frame() const { return frame_; }
    void setFrame(CGRect frame);
    void setFrameAnimated(CGRect frame);
    void setFrameTopLeftPoint(CGPoint point);
    void setContentSize(CGSize size);
    void center();

    /// Moves the window with the pointer, from that event until the button comes up.
    void performDrag(const NSEvent& event);

    /// The sizes that the content's constraints allow.
    SizeLimits contentSizeLimits();

    CGPoint convertToScreen(CGPoint point) const { return point + frame_.origin; }
    CGPoint convertFromScreen(CGPoint point) const { return point - frame_.origin; }
    CGRect convertToScreen(const CGRect& rect) const { return {convertToScreen(rect.origin), rect.size}; }

    /// Pixels to the point; set by the backend.
    CGFloat backingScaleFactor() const;
    void setBackingScaleFactor(CGFloat scale);

    bool isVisible() const { return isVisible_; }
    void orderFront();
    void makeKeyAndOrderFront();

    /// Takes the window off the screen, along with its children, and away from its parent. If nobody else owns it, it
    /// goes once the current event ends.
    void orderOut();

    /// Ends the window's sheets, closes its children and orders it out.
    virtual void close();

    /// What the desktop's close button does: closes the window unless a sheet or a modal window holds it.
    void performClose();

    /// A child stays above its parent, moves with it, and is shown and ordered out with it.
    void addChildWindow(Ref<NSWindow> child);
    void removeChildWindow(NSWindow& child);
    NSWindow* parentWindow() const { return parent_.get(); }
    NSWindow& topLevelWindow() { return parent_ ? parent_.get()->topLevelWindow() : *this; }
    const std::vector<Ref<NSWindow>>& childWindows() const { return children_; }

    /// Shows `sheet` over this window, which takes no input until `endSheet`. A second sheet waits for the first.
    void beginSheet(Ref<NSWindow> sheet, Callback<void(NSModalResponse)> completion = {});
    void endSheet(NSWindow& sheet, NSModalResponse returnCode = NSModalResponseStop);
    NSWindow* attachedSheet() const { return sheets_.empty() ? nullptr : sheets_.front().window.get(); }
    NSWindow* sheetParent() const { return sheetParent_.get(); }

    /// Whether the application refuses to terminate while this window is modal or a sheet.
    virtual bool preventsApplicationTerminationWhenModal() const { return preventsTermination_; }
    virtual void setPreventsApplicationTerminationWhenModal(bool prevents) { preventsTermination_ = prevents; }

    virtual bool canBecomeKeyWindow() const { return styleMask_.contains(Style::titled); }
    bool isKeyWindow() const;

    /// Sends the keyboard to this window, or to its sheet, if that can become key.
    void makeKey();

    /// Never none: when no view has the focus, the window has.
    NSResponder* firstResponder() const;

    /// Asks the first responder to resign and `responder` to take over; none stands for the window. False when either
    /// refuses; when it was the new one, the window itself has the focus.
    virtual bool makeFirstResponder(NSResponder* responder);

    /// Passes the focus on without asking or telling anybody, as a text field does to its editor.
    void handOverFirstResponder(NSResponder* responder);

    /// Move the focus along the key-view loop: the views that can become key, in reading order.
    void selectNextKeyView();
    void selectPreviousKeyView();

    /// Far outside the frame while the pointer is over another window, or over none.
    CGPoint mouseLocationOutsideOfEventStream() const;

    /// True from the mouse-down that a view gets until the button comes up, whoever gets to hear of that.
    bool isMouseDown() const;

    /// Lays out and repaints whatever is marked. A visible window does so by itself before the run loop sleeps.
    void displayIfNeeded();
    void layoutIfNeeded();

    /// The window as the last frame left it.
    const Bitmap& pixels() const;

    /// Draws `pixels()` at the origin, over the shadow of a borderless window, which reaches at most `shadowMargin`.
    void drawWithShadow(CGContext& context) const;
    CGFloat shadowMargin() const;

    void mouseDown(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;

    NSAccessibilityRole accessibilityRole() const override;
    std::string accessibilityTitle() const override;
    CGRect accessibilityFrame() const override { return frame_; }

protected:
    ~NSWindow() override;

    Elements naturalAccessibilityChildren() const override;

private:
    friend class NSApplication;
    friend class NSView;
    friend class PointerRouter;

    struct Sheet {
        Ref<NSWindow> window;
        Callback<void(NSModalResponse)> completion;
    };

    void sendEvent(const NSEvent& event);
    void didBecomeKey();
    void followEnvironment();
    void redisplayEverything();
    void trackingAreasDidChange();
    void releaseContentView();

    void setNeedsFrame();
    void bringViewsUpToDate();
    void present();
    void updateBackground();

    CGRect frameKeepingTopLeft(CGSize size) const;
    void moveFrame(CGRect frame);
    void hide();
    void showAttachedSheet();
    void placeAttachedSheet();
    void passKeyOn();

    void selectKeyView(int step);
    void viewWillBecomeUnreachable(const NSView& view);

    StyleMask styleMask_;
    std::string title_;
    CGRect frame_;
    Ref<NSColor> backgroundColor_;

    InterfaceEnvironment knownEnvironment_;
    Ref<Compositor> compositor_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<FocusRing> focusRing_;
    std::unique_ptr<BackendWindow> backendWindow_;

    Ref<NSViewController> contentViewController_;
    Ref<NSView> contentView_;
    Weak<NSResponder> firstResponder_;
    const NSResponder* resigningResponder_ = nullptr;

    Weak<NSWindow> parent_;
    std::vector<Ref<NSWindow>> children_;
    Weak<NSWindow> sheetParent_;
    std::vector<Sheet> sheets_;
    Ref<FrameAnimation> frameAnimation_;
    Ref<NSTimer> catchUpTimer_;

    bool isOpaque_ = true;
    bool hasShadow_ = false;
    bool isMovableByBackground_ = false;
    bool preventsTermination_ = true;
    bool isVisible_ = false;
    bool isFramePending_ = false;
    bool needsFrame_ = false;
    bool isDisplaying_ = false;
    /// The next frame follows a change of appearance, direction or scale, which animates nothing.
    bool redisplaysAtOnce_ = false;
    bool isLayingOut_ = false;
    bool isClosing_ = false;
    bool needsBackendUpdate_ = false;
    bool needsActivation_ = false;
    bool hasBeenKey_ = false;
};

/// An auxiliary window: a menu, a tooltip, a sheet. It does not keep the application running.
class NSPanel : public NSWindow {
public:
    using NSWindow::NSWindow;
};

}  // namespace NuvriUIKit
