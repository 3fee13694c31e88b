#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "platform/controls/text/NSTextField.h"

namespace NuvriUIKit {

// The underline, spacing and custom attribute of `style` are not applied; the font comes from the
// shared cache.
void applyStyle(NSTextField& field, const NRUKFontSettings& style) {
    field.setFont(style.font());
    field.setAlignment(style.alignment);
    field.setTextColor(style.color);
}

}  // namespace NuvriUIKit
