/*
 * Answers each lookup from the overrides of the process first and, for the languages key alone,
 * from the environment after that. The environment is read anew each time. The layout direction
 * goes through the same lookup, so overriding the languages changes it too.
 */
#include "platform/core/UserDefaults.h"

#include "platform/core/dates/Locale.h"
#include "platform/core/internal/PosixLocale.h"

#include <algorithm>
#include <cstdlib>

namespace NuvriUIKit {
namespace {

std::optional<UserDefaults::Strings> languagesFromEnvironment() {
    UserDefaults::Strings languages;
    const auto add = [&](std::string_view posixName) {
        std::string tag = languageTag(posixName);
        // Names without a language, such as "C", give an empty tag and are passed over. A repeated
        // tag keeps its first, better place.
        if (!tag.empty() && std::ranges::find(languages, tag) == languages.end())
            languages.push_back(std::move(tag));
    };

    const char* list = std::getenv("LANGUAGE");
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find(':'));
        add(name);
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
    // Comes last, so it ranks behind the list: "de:en" with "de_DE.UTF-8" gives "de", "en",
    // "de-DE".
    add(posixLocaleName("LC_MESSAGES"));

    if (languages.empty())
        return {};
    return languages;
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    // Never destroyed, so it can still be used while other static objects are torn down at exit.
    static auto& defaults = *new UserDefaults;
    return defaults;
}

std::optional<UserDefaults::Strings> UserDefaults::stringArray(std::string_view key) const {
    // An override with an empty list counts as well: it hides the environment and comes back as an
    // empty list, not as none.
    if (const auto entry = overrides_.find(key); entry != overrides_.end())
        return entry->second;
    return key == languagesKey ? languagesFromEnvironment() : std::nullopt;
}

void UserDefaults::set(Strings value, std::string_view key) {
    overrides_.insert_or_assign(std::string(key), std::move(value));
}

void UserDefaults::removeObject(std::string_view key) {
    overrides_.erase(std::string(key));
}

NSUserInterfaceLayoutDirection preferredLayoutDirection() {
    using enum NSUserInterfaceLayoutDirection;
    const auto languages = UserDefaults::standard().stringArray(UserDefaults::languagesKey);
    // With no language to go by, the direction is left to right.
    const bool isRightToLeft = languages && !languages->empty() && Locale(languages->front()).isRightToLeft();
    return isRightToLeft ? rightToLeft : leftToRight;
}

}  // namespace NuvriUIKit
