#pragma once

#include "platform/core/internal/GLibPointers.h"
#include "platform/text/NSFont.h"

#include <pango/pango.h>

#include <map>
#include <memory>
#include <string>

namespace NuvriUIKit {

/// Owns one reference to something of a C library.
template <class T, auto release = g_object_unref> using Handle = CPointer<T, release>;

using FontDescription = Handle<PangoFontDescription, pango_font_description_free>;

/// A typeface, with its metrics as fractions of the font size. Faces live as long as the process.
struct FontFace {
    std::string name{};
    std::string family{};
    FontDescription description{};

    /// Set for a face that stands for one language, to choose that language's forms of the Han characters.
    PangoLanguage* language{};
    NSFontSymbolicTraits traits{};
    CGFloat ascender{}, descender{}, leading{}, underlinePosition{}, underlineThickness{};
    CGRect bounds{};

    FontDescription descriptionAt(CGFloat size) const;
};

/// The faces of the machine and those that the host has registered, set up so that no desktop setting changes a metric.
class FontCatalogue {
public:
    static FontCatalogue& shared();

    const FontFace* faceNamed(std::string_view name);
    const FontFace& systemFace();
    const FontFace& faceWithTraits(const FontFace& face, NSFontSymbolicTraits traits);
    bool registerFile(const std::string& path);

    /// The context for paragraphs of one base direction.
    PangoContext* context(bool rightToLeft) const { return contexts_[rightToLeft].get(); }

    /// Counts the registrations, each of which may change the fallback font of any character.
    unsigned generation() const { return generation_; }

private:
    FontCatalogue();

    FontFace load(FontDescription description) const;

    Handle<PangoFontMap> fontMap_;
    Handle<PangoContext> contexts_[2];
    std::map<std::string, FontFace, std::less<>> named_;
    std::map<std::pair<const FontFace*, NSFontSymbolicTraits::RawValue>, FontFace> variants_;
    std::unique_ptr<FontFace> system_;
    unsigned generation_ = 0;
};

}  // namespace NuvriUIKit
