#pragma once

#include "platform/desktop/internal/GObjects.h"
#include "platform/views/backend/Backend.h"
#include "platform/views/events/NSEvent.h"

#include <gtk/gtk.h>

namespace NuvriUIKit {

class DesktopWindow;
class Pointer;

/// Follows the desktop's focus, and turns keys into events, by way of the input method while text is being edited.
class Keyboard {
public:
    explicit Keyboard(Pointer& pointer);

    void handle(GdkEventKey& event);
    void focusChanged(DesktopWindow& window, bool hasFocus);
    void forget(DesktopWindow& window);

    void setTextInputSite(const std::optional<TextInputSite>& site);
    void discardComposition();

private:
    void reportFocus();

    /// True when the input method has taken the key.
    bool filter(GdkEventKey& event, const NSEvent& key);
    void didCommit(const char* text);
    void compositionChanged();
    void attachInputMethod(DesktopWindow* window);

    Pointer& pointer_;
    DesktopWindow* focused_ = nullptr;
    std::optional<guint16> heldKey_;
    DeferredCall reportFocus_;

    GObjectPointer<GtkIMContext> inputMethod_;
    std::optional<TextInputSite> site_;
    DesktopWindow* inputWindow_ = nullptr;
    /// What the key that is being filtered would type unaided; emptied when the input method types just that.
    std::string plainText_;
    bool isComposing_ = false;
    bool isDiscarding_ = false;
    Signals signals_;
};

}  // namespace NuvriUIKit
