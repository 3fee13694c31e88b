/*
 * Puts process-wide state back when a test ends, so that the next one starts without its theme,
 * fonts or cached images. The order matters: windows close first, then replaced tokens are
 * restored, then the theme goes.
 */
#include "tests/support/ThemedTest.h"

#include "NuvriUIKit/style/fonts/NRUKFontConfig.h"
#include "NuvriUIKit/style/fonts/NRUKFontManager.h"
#include "NuvriUIKit/style/images/NRUKResourceManager.h"
#include "NuvriUIKit/style/theme/NRUKAppAppearanceObserver.h"
#include "platform/core/UserDefaults.h"

namespace NuvriUIKit {

ThemedTest::~ThemedTest() {
    // A control under the pointer restyles itself as its window closes, and needs the theme for that.
    app.closeAllWindows();
    // Newest first: a token changed from 1 to 2 to 3 has stored 1, then 2, and so ends at 1.
    for (; !undos_.empty(); undos_.pop_back())
        undos_.back()();
    uninstallTheme();
    NRUKAppAppearanceObserver::shared().stopObserving();
    NRUKFontConfig::shared() = {};
    NRUKFontManager::clearCache();
    NRUKResourceManager::sharedManager().clearCache();
    UserDefaults::standard().removeObject(UserDefaults::languagesKey);
}

void ThemedTest::overrideColor(NRUKThemeColor token, Ref<NSColor> color) {
    // A second override of the same token replaces the first.
    NRUKTheme::overrides()[std::string(themeColorName(token))] = [color = std::move(color)] { return color; };
}

void ThemedTest::uninstallTheme() {
    NRUKTheme::setDefault(nullptr);
    NRUKTheme::setGlobalOverride(nullptr);
    NRUKTheme::overrides().clear();
    resetDesignTokens();
}

}  // namespace NuvriUIKit
