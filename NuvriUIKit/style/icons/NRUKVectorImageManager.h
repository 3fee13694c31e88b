#pragma once

#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "platform/core/NSObject.h"
#include "platform/graphics/Geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace NuvriUIKit {

class NSImage;

/// Turns vector images into `NSImage`s that draw sharply at any scale. Equal requests share one image for as long as
/// somebody holds it.
class NRUKVectorImageManager final {
public:
    /// What is absent is taken from the vector image.
    struct Request {
        std::optional<NRUKVectorImage::Canvas> canvas{};
        std::optional<NRUKVectorImage::Colors> colors{};
        bool ignoreCached = false;
        bool storeToCache = true;
    };

    struct SizedRequest {
        std::optional<NRUKVectorImage::Colors> colors{};
        std::optional<bool> scaleStroke{};
        bool ignoreCached = false;
        bool storeToCache = true;
    };

    static NRUKVectorImageManager& shared();

    NRUKVectorImageManager(const NRUKVectorImageManager&) = delete;
    NRUKVectorImageManager& operator=(const NRUKVectorImageManager&) = delete;

    /// In right-to-left layout a flipped variant stands in for the image, at the image's size and in its colours.
    Ref<NSImage> image(const NRUKVectorImage& image, const Request& request);
    Ref<NSImage> image(const NRUKVectorImage& image, int width, int height, const SizedRequest& request);

    /// Counts the entries whose image is gone, too, until they are swept out.
    std::size_t cacheSize() const { return cache_.size(); }

private:
    /// A recent request and the image it found, which are looked at before a key is spelled out.
    struct Recent {
        std::string name;
        NRUKVectorImage::Canvas canvas;
        bool scaleStroke = false;
        NRUKVectorImage::Colors colors;
        Weak<NSImage> image;
    };

    NRUKVectorImageManager() = default;

    Ref<NSImage> cachedImage(const std::string& key) const;
    void store(std::string key, const Ref<NSImage>& image);
    Recent* findRecent(const NRUKVectorImage& image, const NRUKVectorImage::Canvas& canvas,
                       const NRUKVectorImage::Colors& colors);
    void remember(Recent* known, const NRUKVectorImage& image, const NRUKVectorImage::Canvas& canvas,
                  const NRUKVectorImage::Colors& colors, const Ref<NSImage>& found);

    std::unordered_map<std::string, Weak<NSImage>> cache_;
    std::size_t sizeForNextSweep_ = 0;
    /// The key of the latest request, whose room serves the next one.
    std::string key_;
    /// As many requests as a few check boxes make, replaced in turn.
    std::array<Recent, 16> recent_;
    std::size_t nextRecent_ = 0;
    std::size_t lastFound_ = 0;
};

/// The shared manager's rendering of `image`, on its own canvas and in its own colours.
Ref<NSImage> vectorImage(const NRUKVectorImage& image);

/// The largest rectangle of the given width-to-height ratio that fits in `frame`, centred there. A frame without an
/// area is returned as it is.
CGRect NRUKAspectFitRect(CGRect frame, CGFloat aspect);

}  // namespace NuvriUIKit
