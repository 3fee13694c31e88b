#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/OptionSet.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace NuvriUIKit {

struct FontFace;

enum class NSFontTrait : std::uint32_t { italic = 1 << 0, bold = 1 << 1, monoSpace = 1 << 10 };
using NSFontSymbolicTraits = OptionSet<NSFontTrait>;

/// A typeface at a size. Fonts never change, and their metrics are those of the design: unhinted and unrounded.
class NSFont final : public NSObject {
public:
    static constexpr CGFloat systemFontSize = 13;

    /// A size that is not a positive number stands for `systemFontSize`.
    NSFont(const FontFace& face, CGFloat size);

    /// The installed or registered face of that PostScript name, or none: no other face stands in for it. Only the
    /// standard Japanese, Chinese and Korean interface fonts ("HiraginoSans-W4", "PingFangSC-Regular",
    /// "AppleSDGothicNeo-Regular" and three more weights of each) are always found, as an installed face of their
    /// language and weight or else as the system font.
    static Ref<NSFont> named(std::string_view name, CGFloat size);

    /// Inter where it is installed, else the desktop's sans-serif face.
    static Ref<NSFont> systemFont(CGFloat size = systemFontSize);

    /// Makes the faces in a font file available to this process. False when the file holds none.
    static bool registerFonts(const std::string& path);

    Ref<NSFont> withSize(CGFloat size) const;

    /// The PostScript name by which the font was found.
    const std::string& fontName() const;
    const std::string& familyName() const;
    NSFontSymbolicTraits symbolicTraits() const;
    CGFloat pointSize() const { return size_; }

    /// Heights above the baseline, so the descender is negative.
    CGFloat ascender() const;
    CGFloat descender() const;

    /// The rectangle around all glyphs, laid over each other at the origin.
    CGRect boundingRectForFont() const;

    const FontFace& face() const { return face_; }

    bool operator==(const NSFont& other) const { return &face_ == &other.face_ && size_ == other.size_; }

private:
    const FontFace& face_;
    CGFloat size_;
};

/// Whether both fonts are absent, or both present and equal.
inline bool isEqual(const Ref<NSFont>& first, const Ref<NSFont>& second) {
    return first && second ? *first == *second : first == second;
}

}  // namespace NuvriUIKit
