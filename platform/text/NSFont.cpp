/*
 * Pairs a face from the shared catalogue with a size in points, and works out metrics from the
 * two. A font refers to its face and doesn't copy it, so the face must outlive the font. The
 * face's own metrics are for a size of 1, so the queries below multiply them by the font's size.
 */
#include "platform/text/NSFont.h"

#include "platform/text/internal/FontCatalogue.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

// Pango measures in 32-bit fixed point, which a few letters of a larger size would overflow.
constexpr CGFloat largestSize = 4096;

}  // namespace

NSFont::NSFont(const FontFace& face, CGFloat size)
    : face_(face), size_(size > 0 ? std::min(size, largestSize) : systemFontSize) {}

Ref<NSFont> NSFont::named(std::string_view name, CGFloat size) {
    const FontFace* face = FontCatalogue::shared().faceNamed(name);
    return face ? make<NSFont>(*face, size) : nullptr;
}

Ref<NSFont> NSFont::systemFont(CGFloat size) {
    return make<NSFont>(FontCatalogue::shared().systemFace(), size);
}

bool NSFont::registerFonts(const std::string& path) {
    return FontCatalogue::shared().registerFile(path);
}

Ref<NSFont> NSFont::withSize(CGFloat size) const {
    return make<NSFont>(face_, size);
}

const std::string& NSFont::fontName() const {
    return face_.name;
}

const std::string& NSFont::familyName() const {
    return face_.family;
}

NSFontSymbolicTraits NSFont::symbolicTraits() const {
    return face_.traits;
}

CGFloat NSFont::ascender() const {
    return face_.ascender * size_;
}

CGFloat NSFont::descender() const {
    return face_.descender * size_;
}

CGRect NSFont::boundingRectForFont() const {
    // Scaling moves the origin as well as the size: bounds that start at -0.2 start at -2.4 in a
    // 12 point font.
    return CGAffineTransform::scale(size_, size_).apply(face_.bounds);
}

}  // namespace NuvriUIKit
