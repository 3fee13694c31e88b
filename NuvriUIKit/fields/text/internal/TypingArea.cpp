/*
 * Configures an input and the button beside it so that the pair acts as one field, while the
 * owner, as delegate, hears of the editing.
 */
#include "NuvriUIKit/fields/text/internal/TypingArea.h"

#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit::TypingArea {
namespace {

class AccessoryButton final : public NRUKImageButton {
public:
    // A click on the button therefore does not take the focus from the input.
    bool acceptsFirstResponder() const override { return false; }
};

}  // namespace

void setUp(NSTextField& input, NSTextFieldDelegate& owner) {
    setupAsLabel(input);
    // Comes after setupAsLabel, so that the input accepts typing whatever the label set-up chose.
    input.setEditable(true);
    input.setAccessibilityRole(NSAccessibilityRole::textField);
    input.setFocusRingType(NSFocusRingType::none);
    input.setDelegate(&owner);
}

Ref<NRUKImageButton> makeButton() {
    Ref<NRUKImageButton> button = make<AccessoryButton>();
    button->setHidden(true);
    button->focus().setEnableFullKeyboardFocus(false);
    button->setAccessibilityElement(false);
    button->widthAnchor().constraintEqualTo(button->heightAnchor())->setActive(true);
    return button;
}

void setEnabled(NSTextField& input, NRUKImageButton& button, bool enabled) {
    button.setEnabled(enabled);
    // If setEnabled(false) ends editing and the owner answers with setEnabled(true), this outer
    // call then reads true below and leaves the input editable.
    input.setEnabled(enabled);

    // Disabling ends any editing, and whoever hears of that may have enabled the input again.
    input.setEditable(input.isEnabled());
    input.setSelectable(input.isEnabled());
}

void setSingleLine(NSTextField& input, bool isSingleLine) {
    input.cell().setWraps(!isSingleLine);
    input.cell().setScrollable(isSingleLine);
}

void focus(NSTextField& input) {
    // An input that is already being edited is left alone, which keeps its caret and selection.
    if (input.window() && input.isEnabled() && !input.currentEditor())
        input.window()->makeFirstResponder(&input);
}

}  // namespace NuvriUIKit::TypingArea
