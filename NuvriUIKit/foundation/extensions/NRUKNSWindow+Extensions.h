#pragma once

#include "platform/views/NSWindow.h"

namespace NuvriUIKit {

/// A borderless window that shows nothing but its content.
Ref<NSWindow> makeFloatingWindow(CGRect frame);

/// Animates the window to a new height, with its top edge staying where it is.
void resizeWithFixedTop(NSWindow& window, CGFloat height);

}  // namespace NuvriUIKit
