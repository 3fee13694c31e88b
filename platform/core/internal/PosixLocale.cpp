/*
 * Picks the POSIX locale name that applies from the environment and rewrites such names as
 * hyphenated language tags.
 */
#include "platform/core/internal/PosixLocale.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace NuvriUIKit {
namespace {

constexpr std::pair<std::string_view, std::string_view> scriptsByModifier[] = {
    {"@latin", "-Latn"},
    {"@cyrillic", "-Cyrl"},
    {"@devanagari", "-Deva"},
};

}  // namespace

std::string_view posixLocaleName(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

std::string languageTag(std::string_view posixName) {
    std::string tag(posixName.substr(0, posixName.find_first_of(".@")));
    if (tag.empty() || tag == "C" || tag == "POSIX")
        return {};
    std::ranges::replace(tag, '_', '-');
    // The modifier was cut from the tag, so it is looked up in the full name. The script goes
    // after the language: "sr_RS@latin" gives "sr-Latn-RS", and "sr@latin", without a region,
    // "sr-Latn".
    for (const auto& [modifier, script] : scriptsByModifier)
        if (posixName.ends_with(modifier))
            tag.insert(std::min(tag.find('-'), tag.size()), script);
    return tag;
}

}  // namespace NuvriUIKit
