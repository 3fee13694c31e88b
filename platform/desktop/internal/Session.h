#pragma once

#include "platform/core/NSAppearance.h"
#include "platform/core/NotificationCenter.h"
#include "platform/desktop/internal/GObjects.h"

#include <gio/gio.h>

#include <optional>

namespace NuvriUIKit {

class URL;

/// The services of the user's session: preferences, the screen reader and the file manager. Any of them may be missing.
class Session {
public:
    Session();

    NSAppearance appearance() const;
    bool isScreenReaderActive() const;

    bool open(const URL& url) const;
    void reveal(const URL& file) const;

private:
    void readColorScheme();
    void settingsDidSignal(const char* sender, const char* signal, GVariant* arguments);
    void themeChanged() { reportAppearance_.schedule(); }

    GObjectPointer<GDBusProxy> settings_;
    GObjectPointer<GDBusProxy> accessibilityStatus_;
    std::optional<NSAppearance> colorScheme_;
    bool themePrefersDark_ = false;
    DeferredCall reportAppearance_;
    Ref<NSObservation> appearanceObservation_;
    Signals signals_;
};

}  // namespace NuvriUIKit
