/*
 * Checks how a colour token finds its colour: the global override is asked first, then the table
 * of named overrides, then the default provider. Providers that log each question show which step
 * was reached and in what order. Further tests cover the fusion, which pairs two providers into
 * one colour with a variant for each appearance. The theme uses the provider it was given and not
 * a copy, so a provider has to live as long as tokens are read from it.
 */
#include "NuvriUIKit/style/theme/NRUKTheme.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "tests/support/ThemedTest.h"

#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>
#include <new>

namespace {

// The allocations since the last reset, counted by the replacements of the global operators below.
int allocationCount = 0;

}  // namespace

// Takes the place of the standard operator in the whole program. The standard array form calls
// this one, so arrays are counted too; the forms for over-aligned types are separate and are not.
void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Memory that came from malloc has to go back through free, so both forms of delete are replaced
// together with new.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace NuvriUIKit {
namespace {

using Family = NRUKThemeColorBase;
using Level = NRUKThemeColorOpacity;
using testing::ElementsAre;

/// Answers everything in one colour, and writes down what it was asked.
class LoggingProvider final : public NRUKThemeColorsLookup {
public:
    // Holds the caller's log by reference, so that two providers can write into one list in the
    // order they are asked. The log has to outlive them.
    LoggingProvider(Ref<NSColor> color, std::string prefix, std::vector<std::string>& log)
        : color_(std::move(color)), prefix_(std::move(prefix)), log_(log) {}

private:
    Ref<NSColor> lookUp(NRUKThemeColor token) const override {
        // Allowed in a const method because log_ is a reference: the constness of the provider
        // does not extend to the vector.
        log_.push_back(prefix_ + std::string(themeColorName(token)));
        return color_;
    }

    Ref<NSColor> color_;
    std::string prefix_;
    std::vector<std::string>& log_;
};

class NRUKThemeTest : public ThemedTest {
protected:
    NRUKThemeTest() { NRUKTheme::setDefault(&light); }

    // Declared before the providers that refer to it, so it is made before them and destroyed
    // after them.
    std::vector<std::string> log;
    LoggingProvider light{NSColor::white(), "", log};
    LoggingProvider dark{NSColor::black(), "dark ", log};
};

TEST_F(NRUKThemeTest, AsksTheGlobalOverrideThenTheTableThenTheProvider) {
    // An empty function means no answer and passes the question on to the table, as happens for
    // everything but accent.
    NRUKTheme::setGlobalOverride([&](std::string_view name) -> NRUKTheme::ColorFunction {
        log.push_back("global " + std::string(name));
        return name == "accent" ? NSColor::red : nullptr;
    });
    // "Surface" with a capital is not the name of the token, so surface finds nothing in the table
    // and goes on to the provider.
    for (const std::string name : {"accent", "main", "Surface"}) {
        NRUKTheme::overrides()[name] = [this, name] {
            log.push_back("table " + name);
            return NSColor::green();
        };
    }

    EXPECT_EQ(NRUKTheme::accent(), NSColor::red());
    EXPECT_EQ(nruk::main(), NSColor::green());
    EXPECT_EQ(NRUKTheme::provider().surface(), NSColor::white());
    // The global answer for accent ends the search, so its table entry is not run. Surface gets
    // through both steps and is logged by the provider last.
    EXPECT_THAT(log, ElementsAre("global accent", "global main", "table main", "global surface", "surface"));

    NRUKTheme::setDefault(&dark);
    EXPECT_EQ(NRUKTheme::surface(), NSColor::black());
}

TEST_F(NRUKThemeTest, AnOverrideMayReadOtherTokensAndRemoveItself) {
    // Clears the table it is stored in while it runs, and reads its capture afterwards, so the
    // lookup must keep the function alive until it returns. Forty characters exceed the inline
    // buffer of the common string implementations, which puts the text on the heap, where a read
    // after its release is more likely to be noticed.
    NRUKTheme::overrides()["onAccent"] = [name = std::string(40, 'x')] {
        NRUKTheme::overrides().clear();
        return name.back() == 'x' ? NRUKTheme::accent()->withAlphaComponent(0.5) : nullptr;
    };
    EXPECT_EQ(NRUKTheme::onAccent()->alphaComponent(), 0.5);
    // The table is empty by now, so the light provider answers.
    EXPECT_EQ(NRUKTheme::onAccent(), NSColor::white());
}

TEST_F(NRUKThemeTest, WithoutAProviderOnlyOverriddenTokensCanBeRead) {
    uninstallTheme();
    overrideColor(NRUKThemeColor::accent, NSColor::red());
    EXPECT_EQ(NRUKTheme::accent(), NSColor::red());
    // The pattern asks for a death that writes nothing to standard error.
    EXPECT_DEATH(NRUKTheme::main(), "^$");
    // The theme's own provider passes questions on to the default one; as the default it would
    // have only itself to ask.
    EXPECT_DEATH(NRUKTheme::setDefault(&NRUKTheme::provider()), "own provider");
}

TEST_F(NRUKThemeTest, ReadingATokenAllocatesNothingOfItsOwn) {
    struct OneColor final : NRUKThemeColorsLookup {
        Ref<NSColor> lookUp(NRUKThemeColor) const override { return color; }
        Ref<NSColor> color = NSColor::white();
    } provider;
    NRUKTheme::setDefault(&provider);
    // Made beforehand, as the override's own allocation.
    const NRUKTheme::ColorFunction red = NSColor::red;
    NRUKTheme::setGlobalOverride([red](std::string_view name) { return name == "accent" ? red : nullptr; });
    overrideColor(NRUKThemeColor::main, NSColor::green());

    // Goes through each way of answering: accent by the global override, main by the table, and
    // the others by the provider.
    const auto readSome = [] {
        NRUKTheme::accent();
        NRUKTheme::main();
        NRUKTheme::onBackgroundSecondary();
        nruk::on(Family::desktopMenu, Level::extraLight);
        NRUKTheme::provider().surfaceStateB();
    };
    readSome();  // Makes what is made once, such as the stock colours.
    allocationCount = 0;
    readSome();
    EXPECT_EQ(allocationCount, 0);
}

TEST_F(NRUKThemeTest, FamiliesAndLevelsSpellTheirTokens) {
    const std::pair<Family, std::string> families[] = {
        {Family::background, "background"}, {Family::main, "main"},         {Family::accent, "accent"},
        {Family::surface, "surface"},       {Family::critical, "critical"}, {Family::attention, "attention"},
        {Family::success, "success"},       {Family::premium, "premium"},   {Family::desktopMenu, "desktopMenu"},
        {Family::brand, "brand"},
    };
    for (const auto& [family, name] : families) {
        log.clear();
        nruk::base(family);
        nruk::on(family);
        for (const auto level : {Level::secondary, Level::disabled, Level::light, Level::extraLight})
            nruk::on(family, level);
        // Builds "onDesktopMenu" from "desktopMenu". toupper returns an int, so it is cast back to
        // a character before the strings are joined.
        const std::string on = "on" + (static_cast<char>(std::toupper(name[0])) + name.substr(1));
        EXPECT_THAT(log, ElementsAre(name, on, on + "Secondary", on + "Disabled", on + "Light", on + "ExtraLight"));
    }
    // The ten families with six tokens each account for 60 of these.
    EXPECT_EQ(allThemeColors.size(), 86U);
}

TEST_F(NRUKThemeTest, ReadingAProviderDirectlyPassesTheOverridesBy) {
    overrideColor(NRUKThemeColor::onAccentLight, NSColor::red());
    EXPECT_EQ(nruk::on(Family::accent, Level::light), NSColor::red());
    // The level leads to onAccentLight here as well, but asking the provider itself does not go
    // through the theme's table, so the override has no effect.
    EXPECT_EQ(light.on(Family::accent, Level::light), NSColor::white());
}

TEST_F(NRUKThemeTest, AFusionPairsItsProvidersExceptWhereItAnswersItself) {
    struct Fusion final : NRUKThemeColorsFusion {
        Fusion(const LoggingProvider& any, const LoggingProvider& dark) : any(any), dark(dark) {}
        const NRUKThemeColorsProvider& anyProvider() const override { return any; }
        const NRUKThemeColorsProvider& darkProvider() const override { return dark; }
        // Answers without asking either provider, which is why brand does not appear in the log.
        Ref<NSColor> brand() const override { return NSColor::blue(); }

        const LoggingProvider& any;
        const LoggingProvider& dark;
    } fusion(light, dark);
    NRUKTheme::setDefault(&fusion);
    overrideColor(NRUKThemeColor::main, NSColor::red());

    // Kept in a variable because themed below is a plain pointer to the same object.
    const auto accent = NRUKTheme::accent();
    const auto* themed = as<NRUKThemedColor>(accent);
    EXPECT_EQ(nruk::base(Family::brand), NSColor::blue());
    EXPECT_EQ(NRUKTheme::main(), NSColor::red());
    // Main was answered by the table before the fusion was reached, so accent alone put its
    // question to the two providers.
    EXPECT_THAT(log, ElementsAre("accent", "dark accent"));
    ASSERT_TRUE(themed);
    EXPECT_EQ(themed->anyColor(), NSColor::white());
    EXPECT_EQ(themed->darkColor(), NSColor::black());
}

TEST_F(NRUKThemeTest, AFusionGivesOneColourForATokenUntilItsProvidersAnswerOtherwise) {
    struct OneColor final : NRUKThemeColorsLookup {
        explicit OneColor(Ref<NSColor> color) : color(std::move(color)) {}
        Ref<NSColor> lookUp(NRUKThemeColor) const override { return color; }
        Ref<NSColor> color;
    };
    struct Fusion final : NRUKThemeColorsFusion {
        const NRUKThemeColorsProvider& anyProvider() const override { return any; }
        const NRUKThemeColorsProvider& darkProvider() const override { return dark; }
        OneColor any{NSColor::white()};
        OneColor dark{NSColor::black()};
    } fusion;
    NRUKTheme::setDefault(&fusion);

    const Ref first = NRUKTheme::accent();
    // Compares the objects themselves and not their colours: main is made of the same white and
    // black, yet has an object of its own.
    EXPECT_EQ(NRUKTheme::accent().get(), first.get());
    EXPECT_NE(NRUKTheme::main().get(), first.get());

    // Equal colours made anew change nothing; a colour that differs in one variant does.
    fusion.any.color = make<NSColor>(NSColor::white()->cgColor());
    EXPECT_EQ(NRUKTheme::accent().get(), first.get());
    fusion.dark.color = NSColor::red();
    const auto* changed = as<NRUKThemedColor>(NRUKTheme::accent());
    ASSERT_TRUE(changed);
    // The first colour is still held, so its address cannot have been used again for the new one.
    // Its dark variant stays black below, as a change makes a new object and leaves the old one
    // alone.
    EXPECT_NE(changed, first.get());
    EXPECT_EQ(changed->darkColor(), NSColor::red());
    EXPECT_EQ(as<NRUKThemedColor>(first)->darkColor(), NSColor::black());
}

}  // namespace
}  // namespace NuvriUIKit
