/*
 * Relays the system's appearance notification under the library's own name, with the same object,
 * for as long as starts outnumber stops.
 */
#include "NuvriUIKit/style/theme/NRUKAppAppearanceObserver.h"

#include "platform/core/NSAppearance.h"

namespace NuvriUIKit {

NRUKAppAppearanceObserver& NRUKAppAppearanceObserver::shared() {
    static auto& instance = *new NRUKAppAppearanceObserver;
    return instance;
}

void NRUKAppAppearanceObserver::startObserving() {
    // The count rises even if an observer is already there, since each start needs its own stop; a
    // second registration would post every change twice.
    if (++observerCount_ > 1 || observer_)
        return;
    observer_ = NotificationCenter::default_().addObserver(
        NSEffectiveAppearanceDidChangeNotification, nullptr,
        [](const NSNotification& change) { NotificationCenter::default_().post(appAppearanceChanged, change.object); });
}

void NRUKAppAppearanceObserver::stopObserving() {
    if (--observerCount_ <= 0)
        observer_ = nullptr;
}

}  // namespace NuvriUIKit
