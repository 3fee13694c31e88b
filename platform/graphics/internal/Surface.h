#pragma once

#include "platform/graphics/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace NuvriUIKit {

struct CairoRelease {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

template <class T> using CairoOwner = std::unique_ptr<T, CairoRelease>;

/// A surface on the bitmap's own pixels, whose top left corner lies at `origin`. The bitmap must outlive it.
CairoOwner<cairo_surface_t> surfaceOf(const Bitmap& bitmap, CGPoint origin = {});

}  // namespace NuvriUIKit
