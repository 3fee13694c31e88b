/*
 * Keeps the graphics contexts of each thread as a linked stack: construction puts an object on top
 * and destruction uncovers the one beneath. Objects must therefore die in reverse order, on the
 * thread that made them.
 */
#include "platform/graphics/NSGraphicsContext.h"

#include <utility>

namespace NuvriUIKit {
namespace {

constinit thread_local NSGraphicsContext* innermost = nullptr;

}  // namespace

NSGraphicsContext::NSGraphicsContext(CGContext& context, bool flipped)
    : context_(context), outer_(std::exchange(innermost, this)), flipped_(flipped) {}

NSGraphicsContext::~NSGraphicsContext() {
    innermost = outer_;
}

NSGraphicsContext* NSGraphicsContext::current() {
    return innermost;
}

CGContext* NSGraphicsContext::currentCGContext() {
    return innermost ? &innermost->context_ : nullptr;
}

void NSRectFill(const CGRect& rect, std::optional<CGBlendMode> operation) {
    if (CGContext* context = NSGraphicsContext::currentCGContext()) {
        // Puts the context's own blend mode back after the fill.
        const CGContext::SavedState saved(*context);
        context->setBlendMode(operation.value_or(context->blendMode()));
        context->fill(rect);
    }
}

}  // namespace NuvriUIKit
