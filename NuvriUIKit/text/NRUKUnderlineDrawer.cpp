/*
 * Maps underline styles to the drawers that replace the platform's drawing; setting a null drawer
 * removes the entry.
 */
#include "NuvriUIKit/text/NRUKUnderlineDrawer.h"

#include <utility>

namespace NuvriUIKit {

NRUKUnderlineDrawerManager& NRUKUnderlineDrawerManager::shared() {
    static auto& instance = immortal(make<NRUKUnderlineDrawerManager>());
    return instance;
}

void NRUKUnderlineDrawerManager::setUnderlineDrawer(Ref<NRUKUnderlineDrawer> drawer, NSUnderlineStyle style) {
    if (drawer)
        drawers_[style] = std::move(drawer);
    else
        remove(style);
}

// The map keeps ownership; a caller that may outlast the entry takes a Ref.
NRUKUnderlineDrawer* NRUKUnderlineDrawerManager::drawer(NSUnderlineStyle style) const {
    const auto found = drawers_.find(style);
    return found == drawers_.end() ? nullptr : found->second.get();
}

}  // namespace NuvriUIKit
