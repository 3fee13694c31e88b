#pragma once

#include "NuvriUIKit/style/icons/NRUKVectorImage.h"

#include <string>
#include <string_view>

namespace NuvriUIKit::icons {

/// Spells out everything that shapes a rendering, as in "ic24Search_24x24_(0_0_0_0)_r270_fx__nortl__ss_" followed by
/// the colours: the bits of each component of a plain colour in hexadecimal, "T" before the two variants of a themed
/// colour and "X" before the address of any other. Colours that can ever look different give different keys.
std::string cacheKey(std::string_view name, const NRUKVectorImage::Canvas& canvas, bool scaleStroke,
                     const NRUKVectorImage::Colors& colors);

/// Writes the same key into `key`, whose room is kept from one lookup to the next.
void writeCacheKey(std::string& key, std::string_view name, const NRUKVectorImage::Canvas& canvas, bool scaleStroke,
                   const NRUKVectorImage::Colors& colors);

/// Whether two lists of colours spell the same part of a key, found without spelling either.
bool spellAlike(const NRUKVectorImage::Colors& first, const NRUKVectorImage::Colors& second);

}  // namespace NuvriUIKit::icons
