#pragma once

#include "platform/graphics/CGContext.h"

#include <cairo.h>

#include <functional>

namespace NuvriUIKit {

/// Lets `paint` draw one shape with Cairo, in the context's user space and with its fill colour as the source. The
/// context's clip, alpha, blend mode and shadow apply to the result, which must lie within `bounds`. `paint` may be
/// called twice, or not at all when nothing would show; whatever state it sets is undone.
void drawWithCairo(CGContext& context, const CGRect& bounds, const std::function<void(cairo_t*)>& paint);

void setSourceColor(cairo_t* cairo, const CGColor& color);

}  // namespace NuvriUIKit
