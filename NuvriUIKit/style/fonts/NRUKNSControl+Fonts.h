#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"

namespace NuvriUIKit {

/// Gives a text field the font, the alignment and the colour of `style`, and nothing else of it.
template <class TextField> void applyStyle(TextField& field, const NRUKFontSettings& style) {
    field.setFont(style.font());
    field.setAlignment(style.alignment);
    field.setTextColor(style.color);
}

/// The fonts of the buttons in a preferences window, for any control that has a `setFont`.
template <class Button> void stylePreferencesButton(Button& button) {
    button.setFont(NRUKFontManager::Font(NRUKFontManager::FontTypes::regular, 13));
}

template <class Button> void stylePreferencesCTAButton(Button& button) {
    button.setFont(NRUKFontManager::Font(NRUKFontManager::FontTypes::bold, 13));
}

}  // namespace NuvriUIKit
