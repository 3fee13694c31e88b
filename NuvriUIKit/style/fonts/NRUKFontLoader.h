#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontConfig.h"
#include "NuvriUIKit/style/fonts/NRUKFontManager.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

class Bundle;

struct NRUKLanguageIdentifier {
    std::optional<std::string> language{};
    std::optional<std::string> region{};

    bool operator==(const NRUKLanguageIdentifier&) const = default;
};

/// The user's first preferred language: "zh-Hans-CN" gives the language "zh", always in lower case, and the region
/// "CN".
NRUKLanguageIdentifier NRUKCurrentLanguageIdentifier();

/// Where the host says which font stands for each font type. It must do so before the first text is set.
class NRUKFontLoader {
public:
    /// The PostScript name for each type.
    using Identifiers = std::map<NRUKFontManager::FontTypes, std::string>;

    struct Offsets {
        NRUKFontConfig::Offset top{};
        NRUKFontConfig::Offset bottom{};
    };

    static NRUKFontLoader& shared();

    /// Replaces all names, for fonts that are installed or already registered. Fonts in `NRUKFontManager`'s cache stay
    /// until it is cleared.
    void registerFont(Identifiers identifiersForTypes);

    /// First makes the font files of type `ext` in a folder of the bundle available to the process. An empty `subpath`
    /// is the bundle's own folder, an empty `ext` every file; a file that holds no font is passed over.
    void registerFont(const Bundle& bundle, std::string_view subpath, std::string_view ext,
                      Identifiers identifiersForTypes);

    /// The same, except that a user of Japanese, Chinese or Korean gets the system's fonts for that language.
    void registerLocalizedFonts(const Bundle& bundle, std::string_view subpath, std::string_view ext,
                                Identifiers identifiersForTypes);

    /// Installs the offsets or, for a user of Japanese, Chinese or Korean, fixed ones for that language. A label keeps
    /// the offsets that it was made with.
    void setLabelLocalizedOffsets(const Offsets& offsets);
    void setTextFieldLocalizedOffsets(const Offsets& offsets);

private:
    friend class NRUKFontManager;

    NRUKFontLoader() = default;

    Ref<NSFont> font(NRUKFontManager::FontTypes type, CGFloat size) const;

    std::optional<Identifiers> fontIdentifiersForType_;
};

}  // namespace NuvriUIKit
