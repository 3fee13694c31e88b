/*
 * Passes plain-text clipboard reads and writes to the application's current backend; with none
 * installed, a read gives no value and a write does nothing.
 */
#include "platform/views/backend/NSPasteboard.h"

#include "platform/views/NSApplication.h"
#include "platform/views/backend/Backend.h"

namespace NuvriUIKit {

std::optional<std::string> NSPasteboard::string() {
    Backend* backend = NSApplication::shared().backend();
    return backend ? backend->clipboardText() : std::nullopt;
}

void NSPasteboard::setString(std::string_view text) {
    if (Backend* backend = NSApplication::shared().backend())
        backend->setClipboardText(text);
}

}  // namespace NuvriUIKit
