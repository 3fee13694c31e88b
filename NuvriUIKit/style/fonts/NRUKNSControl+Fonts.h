#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"

namespace NuvriUIKit {

class NSTextField;

/// Gives a text field the font, the alignment and the colour of `style`, and nothing else of it.
void applyStyle(NSTextField& field, const NRUKFontSettings& style);

/// The fonts of the buttons in a preferences window. The platform has no button of its own, so these take any control
/// of the host's that has a `setFont`.
template <class Button> void stylePreferencesButton(Button& button) {
    button.setFont(NRUKFontManager::Font(NRUKFontManager::FontTypes::regular, 13));
}

template <class Button> void stylePreferencesCTAButton(Button& button) {
    button.setFont(NRUKFontManager::Font(NRUKFontManager::FontTypes::bold, 13));
}

}  // namespace NuvriUIKit
