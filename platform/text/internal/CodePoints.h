#pragma once

#include <unicode/utf8.h>

#include <cstddef>
#include <string_view>

namespace NuvriUIKit::unicode {

/// Reads the code point at `byte`, which must lie within the text, and moves `byte` past it. An ill-formed sequence
/// reads as U+FFFD.
inline char32_t nextCodePoint(std::string_view text, std::size_t& byte) {
    const char* bytes = text.data();
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(bytes, byte, text.size(), codePoint);
    return char32_t(codePoint);
}

constexpr std::size_t codeUnitCount(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

constexpr bool isNewline(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace NuvriUIKit::unicode
