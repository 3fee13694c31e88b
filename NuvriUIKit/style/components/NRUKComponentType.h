#pragma once

#include "NuvriUIKit/style/components/NRUKStatusViewState.h"
#include "platform/graphics/Geometry.h"

#include <array>
#include <cstdint>

/// The variants of a component's look, which key the tokens of `NRUKComponentTypeSettings`.
namespace NuvriUIKit::NRUKComponentType {

struct Control {
    enum class Style : std::uint8_t {
        primary,
        critical,
        secondary,
        premium,
        menu,
        tile,
        tileLowIntense,
        tileFlat,
        tilePremium,
        plain,
    };

    enum class Size : std::uint8_t { small, medium, large, extraLarge };

    /// How a stack button sizes and pads its content.
    enum class Kind : std::uint8_t { arbitrary, titledButton, imageButton };
};

struct Container {
    enum class Style : std::uint8_t { default_, background, accent, success, attention, negative };
    enum class CornerStyle : std::uint8_t { tile, statusLabel };

    static constexpr std::array allStyles{Style::default_, Style::background, Style::accent,
                                          Style::success,  Style::attention,  Style::negative};
};

/// The variants of a status glyph, and the measures of each layout for a host that defines the glyph's settings.
struct NRUKStatusView {
    enum class Layout : std::uint8_t { small, medium, large };
    enum class SecondaryType : std::uint8_t { stroked, filled, symbolOnly };
    enum class ColorScheme : std::uint8_t { colored, disabled };

    static constexpr CGFloat borderWidth(Layout, NRUKStatusViewState, SecondaryType type) {
        return type == SecondaryType::stroked ? 2 : 0;
    }

    static constexpr CGFloat symbolWidth(Layout, NRUKStatusViewState, SecondaryType) { return 2; }

    static constexpr CGFloat symbolRatio(Layout layout, NRUKStatusViewState, SecondaryType type) {
        if (layout == Layout::medium)
            return type == SecondaryType::filled ? 0.6 : 0.55;
        return layout == Layout::small ? 0.6 : 0.5;
    }

    static constexpr CGFloat padding(Layout layout, NRUKStatusViewState, SecondaryType) {
        return layout == Layout::small ? 1 : 2;
    }
};

enum class NRUKCircularProgressView : std::uint8_t { small, big };

}  // namespace NuvriUIKit::NRUKComponentType
