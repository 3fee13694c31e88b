#pragma once

#include "platform/views/events/NSEvent.h"

#include <gdk/gdk.h>

namespace NuvriUIKit {

NSEvent::ModifierFlags modifierFlagsOf(unsigned state);

bool isModifierKey(const GdkEventKey& event);

/// The press or the release, with its key code and its characters.
NSEvent translateKey(const GdkEventKey& event);

}  // namespace NuvriUIKit
