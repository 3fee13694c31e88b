#pragma once

#include "platform/core/Bundle.h"
#include "platform/core/NSObject.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace NuvriUIKit {

class NSImage;

/// Finds images by name in bundles, and keeps those it found in a small cache that is emptied whole once it is full.
class NRUKResourceManager final {
public:
    static NRUKResourceManager& sharedManager();

    NRUKResourceManager(const NRUKResourceManager&) = delete;
    NRUKResourceManager& operator=(const NRUKResourceManager&) = delete;

    /// Looks in `bundle`, then in the framework's bundle, then in the main bundle. None when all of them lack it.
    Ref<NSImage> image(std::string_view name, const std::optional<Bundle>& bundle = {});

    std::size_t cacheSize() const { return cache_.size(); }
    void clearCache() { cache_.clear(); }

private:
    NRUKResourceManager() = default;

    Ref<NSImage> imageInBundle(std::string_view name, const Bundle& bundle);

    Bundle ukBundle_ = Bundle::forClass(typeid(NRUKResourceManager));
    std::map<std::pair<Bundle, std::string>, Ref<NSImage>> cache_;
};

}  // namespace NuvriUIKit
