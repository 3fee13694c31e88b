#pragma once

#include "platform/core/NSAppearance.h"
#include "platform/core/NSRunLoop.h"
#include "platform/views/accessibility/NSAccessibility.h"
#include "platform/views/events/NSCursor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NuvriUIKit {

class NSWindow;
class Region;
class URL;

/// What stands on the screen for one `NSWindow`, from the first frame that shows it until it is ordered out.
///
/// It reads the title, frame, size limits, style, parent and pixels from the window, and reports back through the
/// window's `setFrame`, `setBackingScaleFactor`, `makeKey` and `performClose`.
class BackendWindow {
public:
    virtual ~BackendWindow() = default;

    /// The title, the frame or the size limits may have changed.
    virtual void update() = 0;

    /// That share of `NSWindow::pixels()` has changed. The first call follows the first `update`, and has all of it.
    virtual void present(const Region& damage) = 0;

    /// A frame has run, whether or not it changed any pixels: what assistive tools see may have changed.
    virtual void frameDidRun() {}

    /// Raises the window and asks the desktop to send it the keyboard.
    virtual void activate() = 0;

    /// Lets the desktop move the window for as long as the button that is down stays down. False where that is left to
    /// the application.
    virtual bool beginDrag() { return false; }
};

/// Where the input method's text is wanted.
struct TextInputSite {
    NSWindow* window{};
    /// Tells one field from the next; a change ends any composition.
    const void* client{};
    CGRect caretRect{};
    bool isSecure{};

    bool operator==(const TextInputSite&) const = default;
};

struct FileChoice {
    std::string title{};
    std::string prompt{};
    /// Where to start; a path.
    std::string directory{};
    bool canChooseFiles = true;
    bool canChooseDirectories{};
    bool allowsMultipleSelection{};
};

/// All that the platform layer needs of a desktop. A backend installs itself with `NSApplication::setBackend`, and
/// hands input to `NSApplication::postEvent` from within `wait`: pointer events with their window (during a drag, the
/// one in which it began), keyboard events without.
class Backend : public RunLoopDriver {
public:
    virtual std::unique_ptr<BackendWindow> makeWindow(NSWindow& window) = 0;

    /// The main screen, and the scale that a window has until it is told its own.
    virtual CGRect screenFrame() const = 0;
    virtual CGFloat screenScale() const = 0;

    /// The user's preference. On a change the backend calls `NSApplication::systemAppearanceDidChange`.
    virtual NSAppearance systemAppearance() const = 0;

    virtual void setCursor(NSCursor cursor) = 0;

    /// None while no text is being edited.
    virtual void setTextInputSite(const std::optional<TextInputSite>& site) = 0;
    virtual void discardComposition() = 0;

    virtual std::optional<std::string> clipboardText() = 0;
    virtual void setClipboardText(std::string_view text) = 0;

    virtual bool isScreenReaderActive() const = 0;
    virtual void postAccessibilityNotification(NSAccessibilityElement* element,
                                               NSAccessibilityNotification notification, std::string_view text) = 0;

    virtual bool open(const URL& url) = 0;
    virtual void revealInFileManager(const URL& file) = 0;

    /// Shows the desktop's file chooser and returns at once. `completion` later gets the chosen paths; none when the
    /// user cancelled.
    virtual void chooseFiles(const FileChoice& choice, NSWindow* parent,
                             Callback<void(std::vector<std::string>)> completion) = 0;

protected:
    ~Backend() = default;
};

}  // namespace NuvriUIKit
