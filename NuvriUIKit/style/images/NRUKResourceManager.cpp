/*
 * Resolves an image name through up to three bundles, the first hit winning, with each step going
 * through the shared cache in imageInBundle.
 */
#include "NuvriUIKit/style/images/NRUKResourceManager.h"

#include "platform/graphics/NSImage.h"

namespace NuvriUIKit {
namespace {

constexpr std::size_t maximumCacheSize = 50;

}  // namespace

NRUKResourceManager& NRUKResourceManager::sharedManager() {
    // Allocated once and never destroyed, so it stays usable while other statics are torn down at
    // exit.
    static auto& manager = *new NRUKResourceManager;
    return manager;
}

Ref<NSImage> NRUKResourceManager::image(std::string_view name, const std::optional<Bundle>& bundle) {
    if (name.empty())
        return nullptr;
    if (auto image = bundle ? imageInBundle(name, *bundle) : nullptr)
        return image;
    if (auto image = imageInBundle(name, ukBundle_))
        return image;
    return imageInBundle(name, Bundle::main());
}

Ref<NSImage> NRUKResourceManager::imageInBundle(std::string_view name, const Bundle& bundle) {
    // Checking before the insertion below keeps the cache at 50 entries or fewer.
    if (cache_.size() >= maximumCacheSize)
        clearCache();
    std::pair key(bundle, std::string(name));
    if (const auto entry = cache_.find(key); entry != cache_.end())
        return entry->second;
    auto image = imageForResource(bundle, name);
    // Misses are not stored, so a name that was not found is searched for again next time.
    if (image)
        cache_.emplace(std::move(key), image);
    return image;
}

}  // namespace NuvriUIKit
