/*
 * Checks font lookup by name, metrics, traits and registration of font files. Several checks
 * compare the widths of a sample text, since a different face or size shows in its advances.
 */
#include "platform/text/NSFont.h"

#include "platform/text/NSAttributedString.h"
#include "tests/support/RenamedFont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace NuvriUIKit {
namespace {

CGFloat widthIn(const Ref<NSFont>& font, std::string_view text = "Hamburgefonstiv") {
    return NSAttributedString(text, {.font = font}).size().width;
}

TEST(NSFontTest, IsFoundByItsPostScriptNameAndByNoOther) {
    // A family name alone, another letter case and a generic name all fail: there is no fallback
    // to a similar face.
    for (const char* name : {"", "Inter", "inter-regular", "NoSuchFont-Bold", "sans-serif", "HiraginoSans-W3"})
        EXPECT_FALSE(NSFont::named(name, 13)) << name;

    CGFloat lighterWidth = 0;
    for (const char* name : {"Inter-Thin", "Inter-Light", "Inter-Regular", "Inter-Medium", "Inter-Bold"}) {
        const auto font = NSFont::named(name, 13);
        ASSERT_TRUE(font) << name;
        // std::exchange hands over the previous weight's width and stores this one, so each face
        // must be wider than the one before, starting from 0.
        EXPECT_GT(widthIn(font), std::exchange(lighterWidth, widthIn(font))) << name;
    }
}

TEST(NSFontTest, MetricsAreUnhintedAndSoGrowWithTheSize) {
    const auto small = NSFont::named("Inter-Regular", 11);
    // Advances rounded to whole pixels at size 11 could add up to an error well beyond 0.2 once
    // multiplied by 10.
    const auto large = small->withSize(110);
    EXPECT_NEAR(small->ascender(), 10.66, 0.01);
    EXPECT_NEAR(small->descender(), -2.66, 0.01);
    EXPECT_GT(small->boundingRectForFont().height(), small->ascender() - small->descender());
    EXPECT_NEAR(widthIn(large), 10 * widthIn(small), 0.2);
    // Sizes that are not positive numbers fall back to the system size.
    for (const CGFloat size : {0.0, -4.0, std::nan("")})
        EXPECT_EQ(small->withSize(size)->pointSize(), NSFont::systemFontSize);
}

TEST(NSFontTest, TraitsChooseAnotherFace) {
    const auto width = [](std::string_view text, NSFontSymbolicTraits traits) {
        return NSAttributedString(text, {.fontTraits = traits}).size().width;
    };
    const NSFontSymbolicTraits boldItalic{NSFontTrait::bold, NSFontTrait::italic};
    EXPECT_EQ(width("iii", boldItalic), widthIn(NSFont::named("Inter-BoldItalic", NSFont::systemFontSize), "iii"));
    // Narrow and wide letters have equal widths only in a monospaced face.
    EXPECT_EQ(width("iii", NSFontTrait::monoSpace), width("WWW", NSFontTrait::monoSpace));
}

TEST(NSFontTest, InterfaceFontsOfEastAsiaResolveToAFaceOfTheirLanguageAndWeight) {
    const struct {
        std::string family, thin, light, regular, bold, installed;
    } languages[] = {
        {"HiraginoSans-", "W1", "W2", "W4", "W6", "Noto Sans CJK JP"},
        {"PingFangSC-", "Thin", "Light", "Regular", "Medium", "Noto Sans CJK SC"},
        {"AppleSDGothicNeo-", "Thin", "Light", "Regular", "Bold", "Noto Sans CJK KR"},
    };
    for (const auto& language : languages) {
        for (const std::string& weight : {language.thin, language.light, language.regular, language.bold}) {
            const auto font = NSFont::named(language.family + weight, 14);
            ASSERT_TRUE(font) << language.family << weight;
            EXPECT_EQ(font->familyName(), language.installed);
            // Only the last weight of each row may report bold, even Medium for PingFangSC, whose
            // name does not say so.
            EXPECT_EQ(font->symbolicTraits().contains(NSFontTrait::bold), weight == language.bold) << font->fontName();
        }
    }
}

TEST(NSFontTest, RegisteredFileAddsItsFaceAndADamagedOneAddsNothing) {
    // The process id keeps test processes running side by side from sharing a file.
    const std::string path = testing::TempDir() + "font-" + std::to_string(getpid()) + ".otf";
    const std::string bytes = renamedFontFile();
    EXPECT_FALSE(NSFont::registerFonts(path));
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // registerFonts reads the file.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, 100);
    EXPECT_FALSE(NSFont::registerFonts(path));
    EXPECT_FALSE(NSFont::named("Outer-Bold", 13));

    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_TRUE(NSFont::registerFonts(path));
    const auto font = NSFont::named("Outer-Bold", 13);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->familyName(), "Outer");
    EXPECT_EQ(widthIn(font), widthIn(NSFont::named("Inter-Bold", 13)));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace NuvriUIKit
