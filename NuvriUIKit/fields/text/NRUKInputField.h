#pragma once

#include "NuvriUIKit/foundation/keys/NRUKFocusableView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/controls/text/NSTextView.h"

namespace NuvriUIKit {

/// What the typing areas have in common: a `Field` whose style colours caret and selection, and which on taking the
/// focus puts the caret at the end of its first line. A disabled one takes no focus.
template <class Field>
class NRUKInputField : public NRUKFocusableView<Field, NRUKKeyFocusController::Preset::textField>, public Styleable {
    using Base = NRUKFocusableView<Field, NRUKKeyFocusController::Preset::textField>;

public:
    class Style final : public ComponentStyle<NRUKInputField> {
    public:
        /// An absent cursor colour stays as it is, but an absent selection colour is cleared.
        struct Colors {
            Ref<NSColor> cursorColor{};
            Ref<NSColor> selectionColor{};
        };

        const Ref<NSColor>& cursorColor() const { return cursorColor_; }

        /// None leaves the editor's own.
        const Ref<NSColor>& selectionColor() const { return selectionColor_; }

        void apply(const Colors& colors) {
            if (colors.cursorColor)
                cursorColor_ = colors.cursorColor;
            selectionColor_ = colors.selectionColor;
            if (const Ref field = this->component())
                field->applyStyle();
        }

    private:
        Ref<NSColor> cursorColor_ = NRUKStyleGuide::NRUKInputTextField::curcorColor();
        Ref<NSColor> selectionColor_ = NRUKStyleGuide::NRUKInputTextField::selectionColor();
    };

    Style& style() const { return *style_; }

    /// Colours that editor, or else the one that is editing the field, if any.
    virtual void applyStyle(NSTextView* fieldEditor = nullptr) {
        NSTextView* editor = fieldEditor ? fieldEditor : this->currentEditor();
        if (!editor)
            return;
        editor->setInsertionPointColor(style_->cursorColor());
        if (style_->selectionColor())
            editor->setSelectedTextAttributes({.backgroundColor = style_->selectionColor()});
    }

    bool canBecomeKeyView() const override { return this->acceptsFirstResponder() && Base::canBecomeKeyView(); }

    bool becomeFirstResponder() override {
        if (!this->acceptsFirstResponder() || !Base::becomeFirstResponder())
            return false;
        if (NSTextView* editor = this->currentEditor()) {
            editor->setSelectedRange({});
            editor->moveToEndOfLine();
        }
        return true;
    }

protected:
    explicit NRUKInputField(CGRect frame) : Base(frame) { style_->setComponent(this); }

private:
    Ref<Style> style_ = make<Style>();
};

}  // namespace NuvriUIKit
