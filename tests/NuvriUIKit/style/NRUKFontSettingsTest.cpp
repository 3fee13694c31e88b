/*
 * Checks how font settings are made from brand roles, turned into text attributes, copied with
 * changes and spread over the states of a control. Most tests build a value, derive another from
 * it and compare fields or attributes. Role sizes come from a replaceable brand function and role
 * colours from theme tokens, so a test changes those first and then reads the role. The last test
 * puts settings on a real text field to show which of them it takes.
 */
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"

#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "platform/controls/text/NSTextField.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using NRUKFontSettingsTest = ThemedTest;
using StatefulFonts = NRUKStatefulSettings<NRUKFontSettings>;
using Type = NRUKFontManager::FontTypes;

TEST_F(NRUKFontSettingsTest, RolesFollowTheBrandAndLinksDoNot) {
    // Only h2 gets 77 and the other roles get 1, so a role that asked for the wrong size would
    // show.
    NRUKBrandFont::size = [](NRUKBrandFont::Role role) { return role == NRUKBrandFont::h2 ? 77.0 : 1.0; };
    overrideColor(NRUKThemeColor::onBackground, NSColor::red());
    overrideColor(NRUKThemeColor::onAccentLight, NSColor::green());
    EXPECT_EQ(NRUKFontSettings::h2().size, 77);
    EXPECT_EQ(NRUKFontSettings::h2().color, NSColor::red());
    // Accent at the light level leads to the token onAccentLight, hence green. The call names no
    // type, so bold comes with the button role.
    const auto faint = NRUKFontSettings::withStyle(NRUKBrandFont::button, NRUKThemeColorBase::accent,
                                                   NSTextAlignment::left, NRUKThemeColorOpacity::light);
    EXPECT_EQ(faint.color, NSColor::green());
    EXPECT_EQ(faint.type, Type::bold);

    // With the brand function gone, the link and the default settings still have sizes of their
    // own, while a role such as h1 has nothing to ask and ends the process.
    resetDesignTokens();
    EXPECT_EQ(NRUKFontSettings::linkCaption().size, 12);
    EXPECT_EQ(NRUKFontSettings::defaultSettings().size, 15);
    EXPECT_DEATH(NRUKFontSettings::h1(), "Not set");
}

TEST_F(NRUKFontSettingsTest, AttributesHoldOnlyWhatIsSet) {
    const NRUKFontSettings settings{
        .color = NSColor::red(),
        .size = 20,
        .alignment = NSTextAlignment::right,
        .lineBreakMode = NSLineBreakMode::byClipping,
        .spacing = 0.5F,
        .underlineColor = NSColor::blue(),
    };
    // The type was left out and gives Inter-Regular. The paragraph style names the alignment
    // alone: the byClipping of the settings is not expected here, since a line break mode gets in
    // as an argument, as in the second comparison.
    NSTextAttributes expected{
        .font = NSFont::named("Inter-Regular", 20),
        .foregroundColor = NSColor::red(),
        .paragraphStyle = NSParagraphStyle{.alignment = NSTextAlignment::right},
        .kern = 0.5,
        .underlineColor = NSColor::blue(),
    };
    EXPECT_EQ(settings.fontAttributes(), expected);

    expected.paragraphStyle->lineBreakMode = NSLineBreakMode::byTruncatingTail;
    expected.foregroundColor = NSColor::green();
    // The custom attribute has the name of the text colour, so its green takes the place of the
    // settings' own red.
    const auto custom = settings.withCustomAttribute(NSTextAttribute{NSForegroundColorAttributeName, NSColor::green()});
    EXPECT_EQ(custom.fontAttributes(NSLineBreakMode::byTruncatingTail), expected);
}

TEST_F(NRUKFontSettingsTest, WithKeepsWhatIsAbsentWhileTheOtherCopiesClearIt) {
    const auto link = NRUKFontSettings::linkBody1().with({.spacing = 1}).withBackgroundColor(NSColor::red());
    auto expected = link.fontAttributes();
    EXPECT_EQ(expected.backgroundColor, NSColor::red());

    // Size is the one thing named in the copy, so spacing, underline and background have to come
    // through unchanged and the font alone differs.
    expected.font = link.font(20);
    EXPECT_EQ(link.with({.size = 20}).fontAttributes(), expected);

    // For these copies an empty argument means removal, unlike an absent field in with(): the
    // underline goes, and the background colour set through withBackgroundColor goes too.
    expected.underlineStyle = std::nullopt;
    expected.backgroundColor = nullptr;
    EXPECT_EQ(link.with({.size = 20}).withUnderline({}).withCustomAttribute({}).fontAttributes(), expected);
}

TEST_F(NRUKFontSettingsTest, EachStateTakesItsOwnColourAndKeepsItsOwnFont) {
    // Pressed is not given, so it falls back to the normal red, while disabled has its own grey.
    const NRUKStatefulSettings<NSColor> colors({.normal = NSColor::red(), .disabled = NSColor::gray()});
    const auto fonts = StatefulFonts::withColors({.colors = colors, .size = 13});
    EXPECT_EQ(fonts.pressed().color, NSColor::red());
    EXPECT_EQ(fonts.disabled().color, NSColor::gray());

    // The text names no size, so hover keeps 11 and does not take the normal 10, while the bold
    // type reaches it.
    const auto changed = StatefulFonts({.normal = {.size = 10}, .hover = NRUKFontSettings{.size = 11}})
                             .withText({.colors = colors, .type = Type::bold});
    EXPECT_EQ(changed.hover().size, 11);
    EXPECT_EQ(changed.hover().type, Type::bold);
    EXPECT_EQ(changed.disabled().color, NSColor::gray());
    // A text without colours leaves the earlier ones in place.
    EXPECT_EQ(changed.withText({.size = 9}).disabled().color, NSColor::gray());
}

TEST_F(NRUKFontSettingsTest, FontsInColoursTakeEveryArgumentOfEachCall) {
    const NRUKStatefulSettings<NSColor> colors({.normal = NSColor::red(), .disabled = NSColor::gray()});
    const StatefulFonts::Text text{.colors = colors, .size = 13, .alignment = NSTextAlignment::left};
    // Changes a copy, so each call below differs from the plain text in one argument and the
    // changes do not add up.
    const auto varied = [&](auto change) {
        auto changed = text;
        change(changed);
        return changed;
    };
    // If an earlier result were reused without regard to one of the arguments, the call that
    // varies it would get the wrong font. The plain text comes again at the end, to be answered
    // correctly after the others.
    const StatefulFonts::Text calls[] = {
        text,
        varied([](auto& call) { call.size = 14; }),
        varied([](auto& call) { call.type = Type::bold; }),
        varied([](auto& call) { call.alignment = NSTextAlignment::right; }),
        varied([](auto& call) { call.spacing = 1.5F; }),
        varied([](auto& call) { call.colors = call.colors.with({.hover = NSColor::blue()}); }),
        varied([](auto& call) { call.colors = call.colors.with({.disabled = NSColor::green()}); }),
        text,
    };
    for (const auto& call : calls) {
        const auto fonts = StatefulFonts::withColors(call);
        for (const auto state : {NRUKStatefulViewStates::normal, NRUKStatefulViewStates::hover,
                                 NRUKStatefulViewStates::pressed, NRUKStatefulViewStates::disabled}) {
            const NRUKFontSettings& font = fonts[state];
            // Indexing the colours by state applies their fallback too, so states that were not
            // given are compared as well.
            EXPECT_EQ(font.color, call.colors[state]);
            EXPECT_EQ(font.size, call.size);
            EXPECT_EQ(font.type, call.type);
            EXPECT_EQ(font.alignment, call.alignment);
            EXPECT_EQ(font.spacing, call.spacing);
        }
    }
}

TEST_F(NRUKFontSettingsTest, TheTwoKindsOfLinkExchangeTheirColours) {
    const auto primary = NRUKBrandColor::Extra::hyperlink();
    const auto secondary = StatefulFonts::hyperlinkSecondary();
    EXPECT_TRUE(isEqual(primary.normal(), NRUKTheme::accentHighContrast()));
    // What the primary link shows at rest the secondary shows on hover, and what the primary shows
    // on hover the secondary shows when pressed.
    EXPECT_TRUE(isEqual(secondary.hover().color, primary.normal()));
    EXPECT_TRUE(isEqual(secondary.pressed().color, primary.hover()));
    EXPECT_TRUE(isEqual(secondary.disabled().color, NRUKTheme::onBackgroundDisabled()));
    EXPECT_EQ(secondary.disabled().underline, NSUnderlineStyle::single);
}

TEST_F(NRUKFontSettingsTest, AControlTakesOnlyFontAlignmentAndColourAndThePresetsOnlyTheFont) {
    const auto field = make<NSTextField>();
    // Differs from the byClipping in the style, so a style that touched the mode would be noticed.
    field->setLineBreakMode(NSLineBreakMode::byTruncatingHead);
    applyStyle(*field, {.color = NSColor::red(),
                        .size = 20,
                        .type = Type::bold,
                        .alignment = NSTextAlignment::right,
                        .lineBreakMode = NSLineBreakMode::byClipping});
    EXPECT_EQ(field->font(), NRUKFontManager::Font(Type::bold, 20));
    EXPECT_EQ(field->alignment(), NSTextAlignment::right);
    EXPECT_EQ(field->lineBreakMode(), NSLineBreakMode::byTruncatingHead);

    // The presets bring a font and nothing else, so the red from the style above is still there
    // after both.
    stylePreferencesButton(*field);
    EXPECT_EQ(field->font(), NRUKFontManager::Font(Type::regular, 13));
    stylePreferencesCTAButton(*field);
    EXPECT_EQ(field->font(), NRUKFontManager::Font(Type::bold, 13));
    EXPECT_EQ(field->textColor(), NSColor::red());
}

}  // namespace
}  // namespace NuvriUIKit
