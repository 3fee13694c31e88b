#pragma once

#include <glib.h>

#include <memory>

namespace NuvriUIKit {

template <auto release> struct ReleaseWith {
    template <class T> void operator()(T* pointer) const { release(pointer); }
};

/// Owns what a C library hands out, and gives it back through `release`.
template <class T, auto release> using CPointer = std::unique_ptr<T, ReleaseWith<release>>;

using GLibString = CPointer<char, g_free>;

}  // namespace NuvriUIKit
