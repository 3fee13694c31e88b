/*
 * Maps the host's font types to PostScript names and turns a name into a font when the font
 * manager's cache has none. The registering methods fill the shared loader's map, while the offset
 * methods write to the shared `NRUKFontConfig`. In the localized methods the user's first
 * preferred language decides whether the host's values or a fixed table apply. Names must be
 * registered before the first font is asked for, and offsets set before the labels that are to use
 * them are made.
 */
#include "NuvriUIKit/style/fonts/NRUKFontLoader.h"

#include "platform/core/Bundle.h"
#include "platform/core/FatalError.h"
#include "platform/core/UserDefaults.h"

#include <utility>
#include <vector>

namespace NuvriUIKit {
namespace {

using FixedOffset = CGFloat (*)(const NSFont&);

/// A language whose script a brand's fonts are unlikely to have.
struct LocalizedFonts {
    // Compared with a language already in lower case, so it must be written in lower case too.
    std::string_view language;
    const char* thin;
    const char* light;
    const char* regular;
    const char* bold;
    // Plain function pointers, which lambdas without captures convert to, let the table be
    // constexpr. They stay null where a language sets no offset.
    FixedOffset labelTop{};
    FixedOffset labelBottom{};
    FixedOffset textFieldBottom{};
};

// The bottom offsets of labels are negative and so take room away: Japanese at 18 points gives 18
// / -4.5 - 1 = -5, Korean at 15 points 15 / -3 - 2 = -7. Chinese text fields gain 16 * 0.25 = 4 at
// 16 points.
constexpr LocalizedFonts localizedFonts[] = {
    {
        .language = "ja",
        .thin = "HiraginoSans-W1",
        .light = "HiraginoSans-W2",
        .regular = "HiraginoSans-W4",
        .bold = "HiraginoSans-W6",
        .labelTop = [](const NSFont&) { return 1.0; },
        .labelBottom = [](const NSFont& font) { return font.pointSize() / -4.5 - 1; },
    },
    {
        .language = "zh",
        .thin = "PingFangSC-Thin",
        .light = "PingFangSC-Light",
        .regular = "PingFangSC-Regular",
        .bold = "PingFangSC-Medium",
        .labelBottom = [](const NSFont& font) { return font.pointSize() / -3.5; },
        .textFieldBottom = [](const NSFont& font) { return font.pointSize() * 0.25; },
    },
    {
        .language = "ko",
        .thin = "AppleSDGothicNeo-Thin",
        .light = "AppleSDGothicNeo-Light",
        .regular = "AppleSDGothicNeo-Regular",
        .bold = "AppleSDGothicNeo-Bold",
        .labelBottom = [](const NSFont& font) { return font.pointSize() / -3 - 2; },
    },
};

// Reads the user's preference anew at each call and ignores the region. An absent language equals
// no entry and so gives null. The result points into the static table and stays valid.
const LocalizedFonts* fontsOfCurrentLanguage() {
    const auto language = NRUKCurrentLanguageIdentifier().language;
    for (const auto& fonts : localizedFonts) {
        if (language == fonts.language)
            return &fonts;
    }
    return nullptr;
}

// Runs of hyphens count as one and no piece is empty: "zh--CN" gives "zh" and "CN", "-" gives
// nothing. At the last piece `end` is npos: `substr` then stops at the end of the text, and the
// next search ends the loop.
std::vector<std::string> piecesBetweenHyphens(const std::string& text) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of('-'); start != std::string::npos;) {
        const auto end = text.find('-', start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of('-', end);
    }
    return pieces;
}

std::string asciiLowercased(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return text;
}

}  // namespace

NRUKLanguageIdentifier NRUKCurrentLanguageIdentifier() {
    const auto languages = UserDefaults::standard().stringArray(UserDefaults::languagesKey);
    if (!languages || languages->empty())
        return {};
    // The first piece is the language and the last the region; those between are dropped. A lone
    // "ja" has no region, which is why the count is tested below.
    const auto pieces = piecesBetweenHyphens(languages->front());
    if (pieces.empty())
        return {};
    NRUKLanguageIdentifier identifier{.language = asciiLowercased(pieces.front())};
    if (pieces.size() > 1)
        identifier.region = pieces.back();
    return identifier;
}

NRUKFontLoader& NRUKFontLoader::shared() {
    static auto& instance = *new NRUKFontLoader;
    return instance;
}

void NRUKFontLoader::registerFont(Identifiers identifiersForTypes) {
    fontIdentifiersForType_ = std::move(identifiersForTypes);
}

void NRUKFontLoader::registerFont(const Bundle& bundle, std::string_view subpath, std::string_view ext,
                                  Identifiers identifiersForTypes) {
    for (const auto& path : bundle.pathsForResources(ext, subpath))
        NSFont::registerFonts(path);
    registerFont(std::move(identifiersForTypes));
}

// For a language in the table, neither the bundle nor the host's names are used. The table names
// all four types, so `font` finds a name for each.
void NRUKFontLoader::registerLocalizedFonts(const Bundle& bundle, std::string_view subpath, std::string_view ext,
                                            Identifiers identifiersForTypes) {
    using Type = NRUKFontManager::FontTypes;
    if (const auto* fonts = fontsOfCurrentLanguage()) {
        registerFont({
            {Type::thin, fonts->thin},
            {Type::light, fonts->light},
            {Type::regular, fonts->regular},
            {Type::bold, fonts->bold},
        });
    } else {
        registerFont(bundle, subpath, ext, std::move(identifiersForTypes));
    }
}

// For a language in the table the host's offsets are ignored as a pair, even where the table sets
// only one.
void NRUKFontLoader::setLabelLocalizedOffsets(const Offsets& offsets) {
    const auto* fonts = fontsOfCurrentLanguage();
    auto& config = NRUKFontConfig::shared();
    config.labelTopOffset = fonts ? fonts->labelTop : offsets.top;
    config.labelBottomOffset = fonts ? fonts->labelBottom : offsets.bottom;
}

void NRUKFontLoader::setTextFieldLocalizedOffsets(const Offsets& offsets) {
    const auto* fonts = fontsOfCurrentLanguage();
    auto& config = NRUKFontConfig::shared();
    config.textFieldTopOffset = fonts ? nullptr : offsets.top;
    config.textFieldBottomOffset = fonts ? fonts->textFieldBottom : offsets.bottom;
}

// Called when the cache has no such font. The optional tells "nothing registered yet" from a map
// that lacks this type. A name that yields no font also stops the process, so no null font reaches
// the cache.
Ref<NSFont> NRUKFontLoader::font(NRUKFontManager::FontTypes type, CGFloat size) const {
    if (!fontIdentifiersForType_)
        fatalError(
            "No font set, plese use registerFont(bundle:subpath:ext:identifiersForTypes) to register default font.");
    const auto name = fontIdentifiersForType_->find(type);
    if (name == fontIdentifiersForType_->end())
        fatalError("Requested font of non existing type");
    auto font = NSFont::named(name->second, size);
    if (!font)
        fatalError("Font could not be loaded");
    return font;
}

}  // namespace NuvriUIKit
