#include "NuvriUIKit/fields/text/NRUKInputTextField.h"

#include "NuvriUIKit/fields/text/NRUKTextFieldCell.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {
namespace {

template <class Cell> class InputCell final : public NRUKPaddedCell<Cell> {
public:
    void setUpFieldEditorAttributes(NSTextView& editor) override {
        Cell::setUpFieldEditorAttributes(editor);
        if (auto* field = as<NRUKInputTextField>(this->controlView()))
            field->applyStyle(&editor);
    }
};

using InputTextFieldCell = InputCell<NSTextFieldCell>;
using InputSecureTextFieldCell = InputCell<NSSecureTextFieldCell>;

Ref<NSTextFieldCell> makeCell(bool masks) {
    if (masks)
        return make<InputSecureTextFieldCell>();
    return make<InputTextFieldCell>();
}

}  // namespace

void NRUKInputTextField::didConstruct() {
    NRUKInputField::didConstruct();
    updateCell();
}

void NRUKInputTextField::setPasswordMode(bool masks) {
    passwordMode_ = masks;
    updateCell();
}

void NRUKInputTextField::updateCell() {
    const Ref keep = this;
    const NSRange selection = currentEditor() ? currentEditor()->selectedRange() : NSRange();

    const Ref newCell = makeCell(passwordMode_);
    newCell->copySettings(cell());
    newCell->setStringValue(stringValue());
    setCell(newCell);

    if (window() && acceptsFirstResponder())
        window()->makeFirstResponder(this);
    if (NSTextView* editor = currentEditor())
        editor->setSelectedRange(selection);
}

bool NRUKInputTextField::becomeFirstResponder() {
    const Ref keep = this;
    if (!NRUKInputField::becomeFirstResponder())
        return false;
    if (const Ref delegate = responderDelegate_.lock())
        delegate->didBecomeActive();
    return true;
}

}  // namespace NuvriUIKit
