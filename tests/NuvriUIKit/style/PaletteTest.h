/*
 * Gives style tests a palette that depends on token names alone, and undoes their changes to
 * shared state. The constructor installs a theme override that turns a name into a colour; the
 * destructor removes it, empties the per-test overrides, the image cache and the main bundle,
 * resets the design tokens and restores the interface environment.
 */
#pragma once

#include "NuvriUIKit/style/images/NRUKResourceManager.h"
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "platform/core/NSAppearance.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/NSImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace NuvriUIKit {

/// No application and no brand: only an opaque colour of its own for each colour token, and the stock design tokens.
class PaletteTest : public testing::Test {
protected:
    static constexpr std::uint32_t clear = 0, black = 0xFF000000, red = 0xFFFF0000, blue = 0xFF0000FF;

    PaletteTest() {
        NRUKTheme::setGlobalOverride([](std::string_view name) -> NRUKTheme::ColorFunction {
            // Null steps aside for a name that the test has put in overrides(), so that the test's
            // own colour counts.
            if (NRUKTheme::overrides().contains(name))
                return nullptr;
            // The hash is captured by value, so the function does not depend on the characters
            // behind the name.
            return [value = std::hash<std::string_view>()(name)] { return rgb(value); };
        });
    }

    ~PaletteTest() override {
        NRUKTheme::setGlobalOverride(nullptr);
        NRUKTheme::overrides().clear();
        resetDesignTokens();
        NRUKResourceManager::sharedManager().clearCache();
        Bundle::setMain({});
        InterfaceEnvironment::current() = environment_;
    }

    static void turnDark() { InterfaceEnvironment::current().appearance = NSAppearance::darkAqua; }
    static void turnRightToLeft() {
        InterfaceEnvironment::current().layoutDirection = NSUserInterfaceLayoutDirection::rightToLeft;
    }

    static Ref<NSImage> solidImage(std::uint32_t pixel, CGSize size = {4, 4}) {
        const auto bitmap = make<Bitmap>(size);
        std::ranges::fill(bitmap->pixels(), pixel);
        return make<NSImage>(bitmap);
    }

    /// The row counts from the top.
    static std::uint32_t pixelOf(const Ref<NSImage>& image, int column = 0, int row = 0) {
        return image->bitmap()->pixel(column, row);
    }

private:
    // Copied before the test body runs, so it still holds what turnDark() and turnRightToLeft()
    // overwrite.
    InterfaceEnvironment environment_ = InterfaceEnvironment::current();
};

}  // namespace NuvriUIKit
