#pragma once

#include "platform/text/Unicode.h"

#include <glib.h>

#include <algorithm>
#include <string>

// We count text in UTF-16 code units; ATK and input methods count code points. Offsets are clamped to the text.
namespace NuvriUIKit {

inline int codePointCount(const std::string& text) {
    return static_cast<int>(g_utf8_strlen(text.c_str(), -1));
}

inline int codePointOffset(const std::string& text, std::size_t utf16Offset) {
    return static_cast<int>(
        g_utf8_pointer_to_offset(text.c_str(), text.c_str() + unicode::byteOffset(text, utf16Offset)));
}

inline std::size_t utf16Offset(const std::string& text, int codePointOffset) {
    const int offset = std::clamp(codePointOffset, 0, codePointCount(text));
    return unicode::utf16Length({text.c_str(), g_utf8_offset_to_pointer(text.c_str(), offset)});
}

}  // namespace NuvriUIKit
