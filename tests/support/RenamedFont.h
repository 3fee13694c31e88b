#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace NuvriUIKit {

/// A copy of Inter Bold named "Outer-Bold", which the machine cannot have.
inline std::string renamedFontFile() {
    std::ostringstream contents;
    contents << std::ifstream("/usr/share/fonts/opentype/inter/Inter-Bold.otf", std::ios::binary).rdbuf();
    std::string bytes = contents.str();
    using namespace std::string_view_literals;
    for (const auto& [from, to] : {std::pair("Inter"sv, "Outer"sv), std::pair("I\0n\0t\0e\0r"sv, "O\0u\0t\0e\0r"sv)}) {
        for (std::size_t at = 0; (at = bytes.find(from, at)) != std::string::npos;)
            bytes.replace(at, from.size(), to);
    }
    return bytes;
}

}  // namespace NuvriUIKit
