/*
 * Checks that registered fonts and the language preferences decide which font and which text
 * offsets are given. Registration goes through the shared loader, while the result is read from
 * the font manager or the font config, so a test sets up one object and asks another. A lookup
 * that cannot be met ends the process, which is why those cases are death tests.
 */
#include "NuvriUIKit/style/fonts/NRUKFontLoader.h"

#include "platform/core/Bundle.h"
#include "platform/core/UserDefaults.h"
#include "tests/support/RenamedFont.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using Type = NRUKFontManager::FontTypes;

class NRUKFontLoaderTest : public ThemedTest {
protected:
    static void prefer(UserDefaults::Strings languages) {
        UserDefaults::standard().set(std::move(languages), UserDefaults::languagesKey);
    }

    NRUKFontLoader& loader = NRUKFontLoader::shared();
};

// Without the fixture, so that the process that the death test starts has never registered a font.
TEST(NRUKFontLoaderDeathTest, SaysWhatTheHostHasLeftOut) {
    // Registers inside the process that is about to die, so neither list of names reaches the next
    // assertion.
    const auto boldAfter = [](const NRUKFontLoader::Identifiers& names) {
        NRUKFontLoader::shared().registerFont(names);
        NRUKFontManager::Font(Type::bold, 12);
    };
    EXPECT_DEATH(NRUKFontManager::Font(Type::bold, 12), "No font set, plese use registerFont");
    EXPECT_DEATH(boldAfter({}), "Requested font of non existing type");
    EXPECT_DEATH(boldAfter({{Type::bold, "Nowhere-Bold"}}), "Font could not be loaded");
}

TEST_F(NRUKFontLoaderTest, RegistersTheBundlesFontsAndPassesOverOtherFiles) {
    const TemporaryFolder folder;
    // Matches the folder and extension asked for, so the loader has to get past it for the good
    // font to be found.
    folder.write("fonts/damaged.otf", "no font");
    folder.write("fonts/outer.otf", renamedFontFile());
    loader.registerFont(Bundle(folder.path()), "fonts", "otf", {{Type::bold, "Outer-Bold"}});
    EXPECT_EQ(NRUKFontManager::Font(Type::bold, 12)->familyName(), "Outer");
}

TEST_F(NRUKFontLoaderTest, TheCacheIsEmptiedWholeByTheLookupAfterItsTwentySixthFont) {
    const auto first = NRUKFontManager::Font(Type::regular, 1);
    EXPECT_EQ(NRUKFontManager::Font(Type::regular, 1), first);
    // With the regular font already stored, bold at sizes 1 to 25 brings the cache to 26; the
    // repeated lookup above added nothing.
    for (int size = 1; size <= 25; ++size)
        EXPECT_EQ(NRUKFontManager::Font(Type::bold, size)->fontName(), "Inter-SemiBold");
    EXPECT_EQ(NRUKFontManager::cacheSize(), 26U);

    // Even a font that is in the full cache sets off the emptying, so just this one is left
    // afterwards.
    NRUKFontManager::Font(Type::regular, 1);
    EXPECT_EQ(NRUKFontManager::cacheSize(), 1U);
}

TEST_F(NRUKFontLoaderTest, ReadsLanguageAndRegionFromTheFirstPreference) {
    // The language is expected in lower case and the region as written. Empty parts are passed
    // over, so "-PT--br-" gives pt and br, and the middle part of "zh-Hans-CN" is dropped.
    const std::pair<UserDefaults::Strings, NRUKLanguageIdentifier> cases[] = {
        {{"zh-Hans-CN", "en"}, {"zh", "CN"}}, {{"-PT--br-"}, {"pt", "br"}}, {{"EN"}, {"en"}}, {{"-"}, {}}, {{}, {}},
    };
    for (const auto& [languages, expected] : cases) {
        prefer(languages);
        EXPECT_EQ(NRUKCurrentLanguageIdentifier(), expected) << testing::PrintToString(languages);
    }
}

TEST_F(NRUKFontLoaderTest, JapaneseChineseAndKoreanBringTheirOwnFontsAndOffsets) {
    // The constant offsets 10 to 40 show up in the last row alone. Its "kok" begins like "ko" but
    // is another language, so comparing prefixes would wrongly give it the Korean font.
    const struct {
        const char* language;
        const char* bold;
        CGFloat size;
        std::array<CGFloat, 4> offsets;
    } cases[] = {
        {"ja-JP", "HiraginoSans-W6", 18, {1, -5, 0, 0}},
        {"zh-Hant-TW", "PingFangSC-Medium", 14, {0, -4, 0, 3.5}},
        {"ko", "AppleSDGothicNeo-Bold", 15, {0, -7, 0, 0}},
        {"kok-IN", "Inter-Black", 15, {10, 20, 30, 40}},
    };
    const auto constant = [](CGFloat offset) { return [offset](const NSFont&) { return offset; }; };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.language);
        prefer({row.language});
        loader.registerLocalizedFonts(Bundle("/nowhere"), "fonts", "otf", {{Type::bold, "Inter-Black"}});
        loader.setLabelLocalizedOffsets({.top = constant(10), .bottom = constant(20)});
        loader.setTextFieldLocalizedOffsets({.top = constant(30), .bottom = constant(40)});
        // The last two rows both ask for bold at 15, and a font cached for the one must not answer
        // the other.
        NRUKFontManager::clearCache();

        const auto font = NRUKFontManager::Font(Type::bold, row.size);
        const auto& config = NRUKFontConfig::shared();
        EXPECT_EQ(font->fontName(), row.bold);
        EXPECT_EQ((std::array{config.labelTopOffset(*font), config.labelBottomOffset(*font),
                              config.textFieldTopOffset(*font), config.textFieldBottomOffset(*font)}),
                  row.offsets);
    }
}

}  // namespace
}  // namespace NuvriUIKit
