#pragma once

#include <string>

namespace NuvriUIKit {

/// A grey JPEG of 16 by 8 pixels, dark on the left and light on the right, that asks for a clockwise quarter turn.
inline std::string sidewaysJPEG() {
    using namespace std::string_literals;
    const auto exif = "\xFF\xE1\0\x22"s + "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0"s;
    const auto quantisation = "\xFF\xDB\0\x43\0"s + std::string(64, '\xFF');
    const auto frame = "\xFF\xC0\0\x0B\x08\0\x08\0\x10\x01\x01\x11\0"s;
    const auto huffmanTable = [](char kind, char onlySymbol) {
        return "\xFF\xC4\0\x14"s + kind + '\x01' + std::string(15, '\0') + onlySymbol;
    };
    const auto scan = "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x23\xBF"s;
    return "\xFF\xD8" + exif + quantisation + frame + huffmanTable(0, 3) + huffmanTable(0x10, 0) + scan + "\xFF\xD9";
}

}  // namespace NuvriUIKit
