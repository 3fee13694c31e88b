#pragma once

#include "platform/graphics/Bitmap.h"

#include <optional>

namespace NuvriUIKit {

class NSImage;

struct ImageFileProperties {
    /// As stored, before the orientation is applied.
    PixelSize pixelSize{};
    /// The Exif value from 1 to 8, where the file has one; from 5 on, the picture lies on its side.
    std::optional<int> orientation{};
};

/// Each of these gives none for a file that is missing, damaged or no image. Pictures come out upright.
namespace ImageFile {

std::optional<ImageFileProperties> properties(const std::string& path);
Ref<Bitmap> read(const std::string& path, CGFloat scale = 1);
Ref<Bitmap> decode(std::span<const std::uint8_t> data, CGFloat scale = 1);

/// The picture, shrunk if need be to fit `maximumSize` pixels. As an icon it has a white border and a thin outline.
Ref<Bitmap> thumbnail(const std::string& path, CGSize maximumSize, bool asIcon = false);

}  // namespace ImageFile

/// A new image, 32 points square: a folder for a directory and a sheet of paper for any other path.
Ref<NSImage> iconForFile(const std::string& path);

}  // namespace NuvriUIKit
