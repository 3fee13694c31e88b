/*
 * Forwards desktop requests to the application's backend, looked up afresh on each call. Without
 * one, opening a URL and the screen reader query give false, and revealing a file does nothing.
 */
#include "platform/views/backend/NSWorkspace.h"

#include "platform/views/NSApplication.h"
#include "platform/views/backend/Backend.h"

namespace NuvriUIKit {

bool NSWorkspace::open(const URL& url) {
    Backend* backend = NSApplication::shared().backend();
    return backend && backend->open(url);
}

void NSWorkspace::activateFileViewerSelecting(const URL& file) {
    if (Backend* backend = NSApplication::shared().backend())
        backend->revealInFileManager(file);
}

bool NSWorkspace::isVoiceOverEnabled() {
    const Backend* backend = NSApplication::shared().backend();
    return backend && backend->isScreenReaderActive();
}

}  // namespace NuvriUIKit
