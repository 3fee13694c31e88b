#pragma once

#include "platform/graphics/NSImage.h"

#include <optional>
#include <string>

namespace NuvriUIKit {

struct NRUKFilePreviewOptions {
    /// Fits the preview into the size asked for, where it would otherwise stretch over all of it.
    bool keepAspectRatio{};
    bool asIcon{};
};

/// A thumbnail of the file, or, where none can be made, the file's icon at exactly `size`.
Ref<NSImage> imageWithPreviewOfFile(const std::string& path, CGSize size, NRUKFilePreviewOptions options = {});

/// The size in pixels of the picture standing upright; none when the file is missing or holds no picture.
std::optional<CGSize> getSizeOfImage(const std::string& path);

/// A mirrored image in right-to-left layout, otherwise `image` itself.
Ref<NSImage> imageFlippedForRightToLeftLayoutDirection(Ref<NSImage> image);

/// A new image of the same shape, in which `color` is painted over every pixel.
Ref<NSImage> tint(const NSImage& image, Ref<NSColor> color);

}  // namespace NuvriUIKit
