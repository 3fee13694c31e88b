/*
 * Turns text fields into labels and restyles the text they already hold. The two styling functions
 * read the field's text, build an attributed string from it and set that back, so they act on the
 * text of the moment and do nothing for text that is set later.
 */
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/text/Unicode.h"

#include <utility>

namespace NuvriUIKit {

void setupAsLabel(NSTextField& field) {
    field.setTranslatesAutoresizingMaskIntoConstraints(false);
    field.setBezeled(false);
    field.setBordered(false);
    field.setEditable(false);
    field.setSelectable(false);
    field.setDrawsBackground(false);
    field.setAccessibilityRole(NSAccessibilityRole::staticText);
}

void drawBackground(NSTextField& field, Ref<NSColor> color) {
    // A field that went through setupAsLabel has its background switched off, so the colour needs
    // the flag as well.
    field.setDrawsBackground(true);
    field.setBackgroundColor(std::move(color));
}

void applyStyle(NSTextField& field, const NRUKFontSettings& style, std::string_view expression) {
    NSAttributedString text = field.attributedStringValue();
    if (const auto range = unicode::find(text.string(), expression)) {
        text.addAttributes(style.fontAttributes(), *range);
        field.setAttributedStringValue(text);
    }
}

void applyStylesToTags(NSTextField& field, const NRUKTagStyles& stylesToTags, const NRUKFontSettings& defaultStyle) {
    const NSParagraphStyle own = field.cell().paragraphStyle();
    // Fields left out here, such as minimumLineHeight, take their defaults.
    const NSParagraphStyle paragraph{
        .alignment = own.alignment,
        .lineBreakMode = own.lineBreakMode,
        .baseWritingDirection = own.baseWritingDirection,
        .allowsDefaultTighteningForTruncation = own.allowsDefaultTighteningForTruncation,
    };
    field.setAttributedStringValue(NRUKAttributedTextXMLFactory::createAttributedOrRawText(
        field.stringValue(), stylesToTags, defaultStyle, paragraph));
}

}  // namespace NuvriUIKit
