/*
 * Builds the fonts, state colours and glyph settings that tokens share as stock values.
 */
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

#include <utility>

namespace NuvriUIKit::stock {

NRUKFontSettings regularFont(Ref<NSColor> color, CGFloat size, NSTextAlignment alignment) {
    return {
        .color = std::move(color), .size = size, .type = NRUKFontManager::FontTypes::regular, .alignment = alignment};
}

Fonts regularFonts(const Colors& colors, CGFloat size, NSTextAlignment alignment) {
    return Fonts::withColors(
        {.colors = colors, .size = size, .type = NRUKFontManager::FontTypes::regular, .alignment = alignment});
}

// Hover and pressed are left out, so both show the normal colour.
Colors contentColors(Family family) {
    return Colors({.normal = nruk::on(family), .disabled = nruk::on(family, Level::disabled)});
}

// Disabled is left out and falls back to normal, so a disabled row stays clear.
Colors menuRowColors() {
    return Colors({
        .normal = NSColor::clear(),
        .hover = NRUKTheme::onDesktopMenuExtraLight(),
        .pressed = NRUKTheme::onDesktopMenuLight(),
    });
}

// Gives a colour for the symbol alone; any other colour keeps the default of the settings.
NRUKStatusViewSettings bareGlyph(Ref<NSColor> symbolColor) {
    return {.symbolColor = std::move(symbolColor), .symbolRatio = 0.5, .borderWidth = 2, .symbolWidth = 1.5};
}

}  // namespace NuvriUIKit::stock
