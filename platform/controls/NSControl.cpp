/*
 * Redraws a control only when its enabled state really changes, and passes actions to the shared
 * application with the control as sender.
 */
#include "platform/controls/NSControl.h"

#include "platform/views/NSApplication.h"

namespace NuvriUIKit {

void NSControl::setEnabled(bool enabled) {
    if (std::exchange(isEnabled_, enabled) != enabled)
        setNeedsDisplay();
}

bool NSControl::sendAction(const Selector& action, NSObject* target) {
    return NSApplication::shared().sendAction(action, target, *this);
}

}  // namespace NuvriUIKit
