#pragma once

#include "examples/gallery/Kit.h"
#include "platform/views/events/NSEvent.h"

/// What the controls leave to their host, for those who work without a pointer or without sight.
namespace Gallery {

/// For as long as the monitor is kept, whatever control has the focus after a key gets a ring, in any window.
/// By itself a control shows the focus only by its hover look.
[[nodiscard]] Ref<NSEventMonitor> ringTheFocusAfterKeys();

/// Gives spoken names to the buttons within the steppers, date fields and calendars of that tree.
void nameInnerButtons(NSView& view);

}  // namespace Gallery
