/*
 * Stores no padding in the field: getters and setters go to the cell, which is looked up at each
 * call, so replacing the cell also replaces the paddings.
 */
#include "NuvriUIKit/fields/text/NRUKTextField.h"

#include "NuvriUIKit/fields/text/NRUKTextFieldCell.h"
#include "NuvriUIKit/style/fonts/NRUKFontConfig.h"

namespace NuvriUIKit {

// Being constinit, the token is ready before any dynamic initialisation, and the font
// configuration is asked only when a padding is computed.
constinit DesignToken<CGFloat(const NSFont&)> NRUKTextField::defaultTopTextPadding{
    [](const NSFont& font) { return NRUKFontConfig::shared().textFieldTopOffset(font); }};

constinit DesignToken<CGFloat(const NSFont&)> NRUKTextField::defaultBottomTextPadding{
    [](const NSFont& font) { return NRUKFontConfig::shared().textFieldBottomOffset(font); }};

NRUKTextField::NRUKTextField(CGRect frame) : NSTextField(frame, make<NRUKTextFieldCell>()) {}

NRUKTextFieldCell* NRUKTextField::nrukCell() const {
    return as<NRUKTextFieldCell>(&cell());
}

NRUKTextField::TextPadding NRUKTextField::topTextPadding() const {
    const NRUKTextFieldCell* padded = nrukCell();
    return padded ? padded->topTextPadding() : defaultTopTextPadding.function();
}

// With an NRUKTextFieldCell, a top of -3 and a bottom of 5 leave the text unmoved, as max(-3, 0)
// is 0, and add 2 to the height.
void NRUKTextField::setTopTextPadding(TextPadding padding) {
    if (NRUKTextFieldCell* padded = nrukCell())
        padded->setTopTextPadding(std::move(padding));
}

NRUKTextField::TextPadding NRUKTextField::bottomTextPadding() const {
    const NRUKTextFieldCell* padded = nrukCell();
    return padded ? padded->bottomTextPadding() : defaultBottomTextPadding.function();
}

void NRUKTextField::setBottomTextPadding(TextPadding padding) {
    if (NRUKTextFieldCell* padded = nrukCell())
        padded->setBottomTextPadding(std::move(padding));
}

}  // namespace NuvriUIKit
