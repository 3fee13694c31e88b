#pragma once

#include "Brand.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "tests/support/UITest.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace NuvriUIKit {

/// The fixture of the framework's tests: a headless application with the sample theme installed. A test assigns design
/// tokens, overrides colours and registers fonts as a host would; all of it is undone when the test ends.
class ThemedTest : public UITest {
protected:
    /// The argument, if any, chooses the class of the window.
    template <class... MakeWindow> explicit ThemedTest(MakeWindow... makeWindow) : UITest(makeWindow...) {
        Brand::install();
    }
    ~ThemedTest() override;

    /// Answers a colour token with `color` for the rest of the test.
    static void overrideColor(NRUKThemeColor token, Ref<NSColor> color);

    /// Changes a plain token, such as `NRUKStyleGuide::NRUKScroller::width`, for the rest of the test.
    template <class Value> void replace(Value& variable, std::type_identity_t<Value> value) {
        undos_.push_back([&variable, old = std::exchange(variable, std::move(value))] { variable = old; });
    }

    /// Takes the theme down: no provider, no overrides, and every design token as the process began.
    static void uninstallTheme();

private:
    std::vector<Callback<void()>> undos_;
};

}  // namespace NuvriUIKit
