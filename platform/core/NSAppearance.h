#pragma once

#include <string_view>

namespace NuvriUIKit {

/// The light and the dark look.
enum class NSAppearance { aqua, darkAqua };

enum class NSUserInterfaceLayoutDirection { leftToRight, rightToLeft };

/// Posted with the application as its object after the application's effective appearance has changed.
inline constexpr std::string_view NSEffectiveAppearanceDidChangeNotification = "NSEffectiveAppearanceDidChange";

/// The application's effective appearance and layout direction, for colours, images and text, which know no
/// application. `NSApplication` keeps them current.
struct InterfaceEnvironment {
    NSAppearance appearance = NSAppearance::aqua;
    NSUserInterfaceLayoutDirection layoutDirection = NSUserInterfaceLayoutDirection::leftToRight;

    static InterfaceEnvironment& current();

    bool operator==(const InterfaceEnvironment&) const = default;
};

/// Whether the application's layout direction is right to left.
bool isInterfaceRightToLeft();

}  // namespace NuvriUIKit
