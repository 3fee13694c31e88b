/*
 * Checks how preferred languages, locale and layout direction are derived from the environment
 * variables and from a stored list that overrides them. Both are shared by the process, so the
 * fixture saves the variables first and restores them afterwards.
 */
#include "platform/core/UserDefaults.h"

#include "platform/core/dates/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace NuvriUIKit {
namespace {

using Strings = UserDefaults::Strings;
using Variables = std::map<std::string, std::string>;

class UserDefaultsTest : public testing::Test {
protected:
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LANG"};

    // A variable that was not set gets no entry, so TearDown() leaves it unset instead of setting
    // it to an empty text.
    void SetUp() override {
        for (const char* name : names)
            if (const char* value = std::getenv(name))
                original_[name] = value;
    }

    void TearDown() override {
        setEnvironment(original_);
        // A list left behind would hide the environment from later tests.
        defaults.removeObject(UserDefaults::languagesKey);
    }

    static void setEnvironment(const Variables& variables) {
        // Clears every name first, so that nothing from the case before shines through.
        for (const char* name : names)
            unsetenv(name);
        for (const auto& [name, value] : variables)
            setenv(name.c_str(), value.c_str(), 1);
    }

    UserDefaults& defaults = UserDefaults::standard();

private:
    Variables original_;
};

TEST_F(UserDefaultsTest, LanguagesAndLocaleComeFromTheEnvironment) {
    // An empty LC_ALL counts as unset, but "C.UTF-8" outranks LANG and leaves no language.
    // LC_MESSAGES decides the languages and LC_TIME the locale. LANGUAGE is a list whose empty
    // entry is skipped. Of the suffixes, @latin becomes the script Latn, while @euro and the
    // encoding are dropped.
    const struct {
        Variables variables;
        std::optional<Strings> languages;
        const char* locale;
    } cases[] = {
        {{}, {}, "en-US"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE"}}, {}, "en-US"},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, Strings{"ja-JP"}, "ja-JP"},
        {{{"LC_MESSAGES", "fr_FR@euro"}, {"LC_TIME", "en_GB"}, {"LANG", "de_DE"}}, Strings{"fr-FR"}, "en-GB"},
        {{{"LANGUAGE", "pt_BR::es:de_DE"}, {"LANG", "de_DE.UTF-8"}}, Strings{"pt-BR", "es", "de-DE"}, "de-DE"},
        {{{"LANG", "sr_RS.UTF-8@latin"}}, Strings{"sr-Latn-RS"}, "sr-Latn-RS"},
    };
    for (const auto& [variables, languages, locale] : cases) {
        setEnvironment(variables);
        EXPECT_EQ(defaults.stringArray(UserDefaults::languagesKey), languages) << locale;
        EXPECT_EQ(Locale::current().identifier(), locale);
    }
}

TEST_F(UserDefaultsTest, LayoutDirectionFollowsTheFirstLanguage) {
    using enum NSUserInterfaceLayoutDirection;
    // Only the first language counts, so {"en", "ar"} runs left to right. Punjabi does too, unless
    // the tag names the Arabic script.
    const std::pair<Strings, NSUserInterfaceLayoutDirection> cases[] = {
        {{"he-IL", "en"}, rightToLeft}, {{"en", "ar"}, leftToRight}, {{"pa-Arab"}, rightToLeft},
        {{"pa"}, leftToRight},          {{"-"}, leftToRight},        {{}, leftToRight},
    };
    // An Arabic environment, so the cases that expect left to right prove that the stored list
    // wins, even an empty one.
    setEnvironment({{"LANG", "ar_EG.UTF-8"}});
    for (const auto& [languages, direction] : cases) {
        defaults.set(languages, UserDefaults::languagesKey);
        EXPECT_EQ(preferredLayoutDirection(), direction) << testing::PrintToString(languages);
    }
    defaults.removeObject(UserDefaults::languagesKey);
    EXPECT_EQ(preferredLayoutDirection(), rightToLeft);
}

}  // namespace
}  // namespace NuvriUIKit
