/*
 * Hands a shadow to the current graphics context and compares shadows field by field.
 */
#include "platform/graphics/NSShadow.h"

#include "platform/graphics/NSGraphicsContext.h"

namespace NuvriUIKit {

void NSShadow::set() const {
    // Without a colour a clear shadow is set, which takes the place of any earlier one.
    if (CGContext* context = NSGraphicsContext::currentCGContext())
        context->setShadow({shadowOffset, shadowBlurRadius, shadowColor ? shadowColor->cgColor() : CGColor::clear()});
}

bool NSShadow::operator==(const NSShadow& other) const {
    return shadowOffset == other.shadowOffset && shadowBlurRadius == other.shadowBlurRadius &&
           isEqual(shadowColor, other.shadowColor);
}

}  // namespace NuvriUIKit
