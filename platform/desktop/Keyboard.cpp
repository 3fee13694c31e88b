/*
 * Turns GDK key events into application events, lends one input method to whichever window is
 * taking text, and reports focus to the application. handle() offers each key to the input method
 * through filter(), during which didCommit() and compositionChanged() may be called back; a key
 * that is not taken is posted as it is. setTextInputSite() attaches the input method and tells it
 * where the caret is. plainText_, isComposing_ and isDiscarding_ tell the callbacks what the
 * current call is about.
 */
#include "platform/desktop/internal/Keyboard.h"

#include "platform/desktop/internal/CodePoints.h"
#include "platform/desktop/internal/DesktopWindow.h"
#include "platform/desktop/internal/KeyTranslation.h"
#include "platform/desktop/internal/Pointer.h"
#include "platform/desktop/internal/Screen.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {
namespace {

// On its way from one of our windows to another, the focus is with none of them for a moment.
constexpr NSTimeInterval focusHandOverTime = 0.08;

DesktopWindow* hostOf(const NSWindow* window) {
    DesktopWindow* shown = DesktopWindow::of(window);
    return shown ? &shown->host() : nullptr;
}

// The caret is left out, since its moves must not restart the input method.
bool isSameField(const std::optional<TextInputSite>& a, const std::optional<TextInputSite>& b) {
    return a && b && a->window == b->window && a->client == b->client && a->isSecure == b->isSecure;
}

}  // namespace

Keyboard::Keyboard(Pointer& pointer)
    : pointer_(pointer), reportFocus_([this] { reportFocus(); }), inputMethod_(gtk_im_multicontext_new()) {
    signals_.connect<&Keyboard::didCommit>(inputMethod_.get(), "commit", this);
    signals_.connect<&Keyboard::compositionChanged>(inputMethod_.get(), "preedit-changed", this);
}

void Keyboard::handle(GdkEventKey& event) {
    NSEvent key = translateKey(event);
    // A second press of the same key without a release between is a repeat. Pressing another key
    // in between ends that, as heldKey_ holds the latest press.
    if (key.type == NSEvent::Type::keyDown)
        key.isARepeat = std::exchange(heldKey_, event.hardware_keycode) == event.hardware_keycode;
    else if (heldKey_ == event.hardware_keycode)
        heldKey_.reset();
    const bool isTaken = inputWindow_ && filter(event, key);
    if (!isTaken && !isModifierKey(event))
        NSApplication::shared().postEvent(std::move(key));
}

// A key that merely commits its own character should reach the application as a key press. For
// "a", plainText_ is "a", didCommit("a") clears it, and the empty string found afterwards makes
// this return false. If the input method commits other text or nothing, plainText_ is still full
// and the key counts as taken.
bool Keyboard::filter(GdkEventKey& event, const NSEvent& key) {
    const bool mayBePlain = !isComposing_ && !key.characters.empty();
    plainText_ = mayBePlain ? key.characters : std::string();
    const bool isTaken = gtk_im_context_filter_keypress(inputMethod_.get(), &event);
    const bool wasPlain = std::exchange(plainText_, {}).empty() && mayBePlain;
    return isTaken && !wasPlain;
}

void Keyboard::didCommit(const char* text) {
    if (isDiscarding_)
        return;
    if (!plainText_.empty() && plainText_ == text)
        plainText_.clear();
    else
        NSApplication::shared().postEvent({.type = NSEvent::Type::insertText, .characters = text});
}

void Keyboard::compositionChanged() {
    char* text = nullptr;
    int caret = 0;
    gtk_im_context_get_preedit_string(inputMethod_.get(), &text, nullptr, &caret);
    const GLibString owner(text);
    // Tracked even while discarding. The change that empties the text is still posted, so that the
    // marked text goes away; one from empty to empty is not.
    const bool wasComposing = std::exchange(isComposing_, *text != '\0');
    if (isDiscarding_ || (!wasComposing && !isComposing_))
        return;
    NSApplication::shared().postEvent(
        {.type = NSEvent::Type::markedText, .characters = text, .markedTextCaret = utf16Offset(text, caret)});
}

// The reset may call didCommit() or compositionChanged() before it returns, and the flag makes
// them post nothing. It need not signal at all, so isComposing_ is cleared by hand.
void Keyboard::discardComposition() {
    isDiscarding_ = true;
    gtk_im_context_reset(inputMethod_.get());
    isDiscarding_ = false;
    isComposing_ = false;
}

void Keyboard::setTextInputSite(const std::optional<TextInputSite>& site) {
    DesktopWindow* host = site ? hostOf(site->window) : nullptr;
    // The input method belongs to the window that has the desktop's focus, which a sheet may and a popup never does.
    if (host && focused_ && &focused_->host() == host)
        host = focused_;
    if (site == site_ && host == inputWindow_)
        return;
    const auto old = std::exchange(site_, site);
    if (!isSameField(old, site) || host != inputWindow_)
        attachInputMethod(host);
    // An attached window implies a site, because without one the host is null and the input method
    // has just been detached.
    if (inputWindow_) {
        const CGRect canvas = inputWindow_->window().convertToScreen(inputWindow_->canvasRect());
        const GdkRectangle caret = nativeRectWithin(canvas, site->window->convertToScreen(site->caretRect));
        gtk_im_context_set_cursor_location(inputMethod_.get(), &caret);
    }
}

void Keyboard::attachInputMethod(DesktopWindow* window) {
    GtkIMContext* context = inputMethod_.get();
    // The old window must be left before the client window changes, or its composition would carry
    // over into the new one.
    if (inputWindow_) {
        discardComposition();
        gtk_im_context_focus_out(context);
    }
    GdkWindow* surface = window ? gtk_widget_get_window(window->canvas()) : nullptr;
    // A canvas that is not realized has no surface. The window then stays unattached, and the next
    // setTextInputSite() tries again.
    inputWindow_ = surface ? window : nullptr;
    gtk_im_context_set_client_window(context, surface);
    if (!inputWindow_)
        return;
    // Reads site_, which setTextInputSite() therefore stores before it attaches.
    g_object_set(context, "input-purpose", site_->isSecure ? GTK_INPUT_PURPOSE_PASSWORD : GTK_INPUT_PURPOSE_FREE_FORM,
                 nullptr);
    gtk_im_context_focus_in(context);
}

void Keyboard::focusChanged(DesktopWindow& window, bool hasFocus) {
    // When focus moves from one window to another, the loss may be told after the gain, and must
    // not undo it.
    if (!hasFocus && focused_ != &window)
        return;
    focused_ = hasFocus ? &window : nullptr;
    // The release of a held key may go to another application.
    heldKey_.reset();
    reportFocus_.cancel();
    // A gain within the hand-over time replaces the waiting report of a loss, so the application
    // never turns inactive between two of its windows.
    reportFocus_.schedule(hasFocus ? 0 : focusHandOverTime);
}

// Leaves neither focused_ nor inputWindow_ pointing at a window that is about to go.
void Keyboard::forget(DesktopWindow& window) {
    focusChanged(window, false);
    if (inputWindow_ == &window)
        attachInputMethod(nullptr);
}

void Keyboard::reportFocus() {
    NSApplication& application = NSApplication::shared();
    // An open menu must not keep the pointer once the user has turned to another application.
    if (!focused_)
        pointer_.releaseGrabs();
    application.setActive(focused_ != nullptr);
    // A popup or a sheet of the focused window stays key.
    if (focused_ && hostOf(application.keyWindow()) != &focused_->host())
        Ref(&focused_->window())->makeKey();
}

}  // namespace NuvriUIKit
