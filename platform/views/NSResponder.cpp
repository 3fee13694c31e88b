/*
 * Hands an unhandled event or cancel to the next responder, held meanwhile; at the chain's end it
 * is dropped.
 */
#include "platform/views/NSResponder.h"

namespace NuvriUIKit {

void NSResponder::cancelOperation() {
    if (const Ref next = nextResponder())
        next->cancelOperation();
}

void NSResponder::forward(void (NSResponder::*handler)(const NSEvent&), const NSEvent& event) const {
    if (const Ref next = nextResponder())
        (*next.*handler)(event);
}

}  // namespace NuvriUIKit
