/*
 * Keeps two sets of fonts, the label's own and those inherited from a button, and shows the
 * setting for the current cursor state. A new state, new own fonts or an accepted button look
 * leads to updateContent, which picks the set and applies the font.
 */
#include "NuvriUIKit/text/NRUKStatefulLabel.h"

#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"

#include <utility>

namespace NuvriUIKit {

void NRUKStatefulLabel::LabelStyle::apply(std::optional<Fonts> fonts) {
    fonts_ = std::move(fonts);
    if (const auto label = component())
        label->updateContent();
}

NRUKStatefulLabel::NRUKStatefulLabel(CGRect) : style_(make<LabelStyle>()) {
    style_->setComponent(this);
}

void NRUKStatefulLabel::init(std::string_view text) {
    setStringValue(text);
    updateContent();
}

void NRUKStatefulLabel::init(std::string_view text, Fonts fonts) {
    setStringValue(text);
    style_->apply(std::move(fonts));
}

void NRUKStatefulLabel::setup() {
    NRUKLabel::setup();
    setShouldUseNSTextFieldSync(false);
    setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    for (const auto orientation : {NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical}) {
        setContentHuggingPriority(1000, orientation);
        setContentCompressionResistancePriority(1000, orientation);
    }
}

void NRUKStatefulLabel::updateContent() {
    // The choice falls on whole sets: own fonts, once present, serve every state, and the
    // inherited ones are not mixed in.
    if (const auto& fonts = style_->fonts_ ? style_->fonts_ : style_->inherittedFonts_)
        apply((*fonts)[cursorState_]);
}

void NRUKStatefulLabel::stateChanged(NRUKStatefulViewStates state) {
    cursorState_ = state;
    updateContent();
}

void NRUKStatefulLabel::updateButtonStyle(NRUKComponentType::Control::Style style,
                                          NRUKComponentType::Control::Size size, NRUKThemeColorBase onBackground) {
    // A look that comes while the label has its own fonts is not stored, so inherittedFonts_ keeps
    // the earlier one.
    if (style_->fonts_)
        return;
    style_->inherittedFonts_ = NRUKComponentTypeSettings::Control::font(style, size, onBackground);
    updateContent();
}

}  // namespace NuvriUIKit
