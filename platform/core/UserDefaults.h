#pragma once

#include "platform/core/NSAppearance.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

/// The user's preferences, as the environment gives them and the process overrides them. Nothing is saved.
class UserDefaults {
public:
    using Strings = std::vector<std::string>;

    /// The preferred languages, best first and in hyphen form ("ja-JP"), from `LANGUAGE` and then the first of
    /// `LC_ALL`, `LC_MESSAGES` and `LANG` that is set. Absent when these name no language.
    static constexpr std::string_view languagesKey = "AppleLanguages";

    static UserDefaults& standard();

    std::optional<Strings> stringArray(std::string_view key) const;
    void set(Strings value, std::string_view key);

    /// Brings back what the environment says.
    void removeObject(std::string_view key);

private:
    UserDefaults() = default;

    std::map<std::string, Strings, std::less<>> overrides_;
};

/// The direction in which the first preferred language is written.
NSUserInterfaceLayoutDirection preferredLayoutDirection();

}  // namespace NuvriUIKit
