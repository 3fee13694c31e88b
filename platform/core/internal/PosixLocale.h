#pragma once

#include <string>
#include <string_view>

namespace NuvriUIKit {

/// The locale that the environment chooses for a category such as "LC_TIME", as it is written there.
std::string_view posixLocaleName(const char* category);

/// "sr_RS.UTF-8@latin" gives "sr-Latn-RS". Empty for "C" and "POSIX", which name no language.
std::string languageTag(std::string_view posixName);

}  // namespace NuvriUIKit
