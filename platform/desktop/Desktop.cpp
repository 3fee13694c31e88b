#include "platform/desktop/Desktop.h"

#include "platform/core/URL.h"
#include "platform/desktop/internal/AccessibilityTree.h"
#include "platform/desktop/internal/DesktopWindow.h"
#include "platform/desktop/internal/FileChooser.h"
#include "platform/desktop/internal/Keyboard.h"
#include "platform/desktop/internal/Pointer.h"
#include "platform/desktop/internal/Screen.h"
#include "platform/desktop/internal/Session.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSApplication.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <list>

namespace NuvriUIKit {
namespace {

constexpr NSTimeInterval longestSleep = 24 * 60 * 60;

/// Sleeps in GLib's main context until it has dispatched something, or for that long.
void iterateMainContext(std::optional<NSTimeInterval> timeout) {
    if (!timeout || *timeout <= 0) {
        g_main_context_iteration(nullptr, !timeout);
        return;
    }
    const auto milliseconds = static_cast<guint>(std::ceil(std::fmin(*timeout, longestSleep) * 1000));
    const guint alarm = g_timeout_add(
        milliseconds, [](gpointer) { return gboolean(G_SOURCE_CONTINUE); }, nullptr);
    g_main_context_iteration(nullptr, true);
    g_source_remove(alarm);
}

GtkClipboard* clipboard() {
    return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
}

class GtkBackend final : public Desktop, public Backend {
public:
    GtkBackend() { NSApplication::shared().setBackend(this); }

    ~GtkBackend() override {
        NSApplication::shared().setBackend(nullptr);
        // On X11 the copied text would go with us, unless a clipboard manager takes it over.
        gtk_clipboard_store(clipboard());
    }

private:
    // Each turn takes one event, so that the application has acted on a click before the input method sees the next
    // key. Only turns of the wheel are gathered, or slow frames would scroll on long after the wheel has stopped.
    bool wait(std::optional<NSTimeInterval> deadline) override {
        iterateMainContext(deadline ? std::optional(*deadline - now()) : std::nullopt);
        while (pointer_.takeDidScroll() && gdk_events_pending())
            iterateMainContext(0);
        return true;
    }

    void wake() override { g_main_context_wakeup(nullptr); }

    std::unique_ptr<BackendWindow> makeWindow(NSWindow& window) override {
        return DesktopWindow::make(window, {screen_, pointer_, keyboard_, accessibility_});
    }

    CGRect screenFrame() const override { return screen_.workArea(); }
    CGFloat screenScale() const override { return screen_.scale(); }
    NSAppearance systemAppearance() const override { return session_.appearance(); }
    void setCursor(NSCursor cursor) override { pointer_.setCursor(cursor); }
    void setTextInputSite(const std::optional<TextInputSite>& site) override { keyboard_.setTextInputSite(site); }
    void discardComposition() override { keyboard_.discardComposition(); }

    std::optional<std::string> clipboardText() override {
        const GLibString text(gtk_clipboard_wait_for_text(clipboard()));
        return text ? std::optional<std::string>(text.get()) : std::nullopt;
    }

    void setClipboardText(std::string_view text) override {
        gtk_clipboard_set_text(clipboard(), unicode::repaired(text).c_str(), -1);
    }

    bool isScreenReaderActive() const override { return session_.isScreenReaderActive(); }

    void postAccessibilityNotification(NSAccessibilityElement* element, NSAccessibilityNotification notification,
                                       std::string_view text) override {
        accessibility_.post(element, notification, text);
    }

    bool open(const URL& url) override { return session_.open(url); }
    void revealInFileManager(const URL& file) override { session_.reveal(file); }

    void chooseFiles(const FileChoice& choice, NSWindow* parent, FileChooser::Completion completion) override {
        DesktopWindow* owner = DesktopWindow::of(parent);
        pointer_.releaseGrabs();
        fileChoosers_.remove_if([](const FileChooser& chooser) { return chooser.isFinished(); });
        fileChoosers_.emplace_back(choice, owner ? owner->host().gtkWindow() : nullptr, std::move(completion));
    }

    Screen screen_;
    Session session_;
    Pointer pointer_{screen_};
    Keyboard keyboard_{pointer_};
    AccessibilityTree accessibility_{screen_};
    std::list<FileChooser> fileChoosers_;
};

}  // namespace

std::unique_ptr<Desktop> Desktop::open() {
    // GTK needs the user's locale for input and for its dialogs, but must not change how the host prints numbers.
    const std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
    const bool hasDisplay = gtk_init_check(nullptr, nullptr);
    std::setlocale(LC_NUMERIC, numbers.c_str());
    return hasDisplay ? std::make_unique<GtkBackend>() : nullptr;
}

}  // namespace NuvriUIKit
