#pragma once

#include "platform/graphics/CGContext.h"

#include <cairo.h>
#include <pango/pango.h>

#include <span>

namespace NuvriUIKit {

/// Draws glyphs of one font, which lie within `bounds`, in the fill colour of a context whose y points down.
void paintGlyphs(CGContext& context, PangoFont& font, std::span<const cairo_glyph_t> glyphs, const CGRect& bounds);

}  // namespace NuvriUIKit
