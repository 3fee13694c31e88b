#include "NuvriUIKit/buttons/NRUKRadioButton.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "platform/graphics/NSImage.h"

#include <utility>

namespace NuvriUIKit {

NRUKRadioButton::Style::Style()
    : offAssets_(NRUKStyleGuide::NRUKRadioButton::offAssets()), onAssets_(NRUKStyleGuide::NRUKRadioButton::onAssets()) {
}

void NRUKRadioButton::Style::apply(const Assets& assets) {
    offAssets_ = assets.offAssets.value_or(offAssets_);
    onAssets_ = assets.onAssets.value_or(onAssets_);
}

NRUKRadioButton::NRUKRadioButton(CGRect frame)
    : NRUKStatefulView(frame), imageView_(make<NSImageView>()), style_(make<Style>()) {
    style_->setComponent(this);
    setAccessibilityRole(NSAccessibilityRole::radioButton);
    emplaceContentView(*this, imageView_);
}

void NRUKRadioButton::didConstruct() {
    NRUKStatefulView::didConstruct();
    updateImage();
}

void NRUKRadioButton::setSelectionState(SelectionState state) {
    const bool changes = std::exchange(selectionState_, state) != state;
    updateImage();
    if (changes)
        NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
}

void NRUKRadioButton::updateImage() {
    const NRUKAssetSettings& images = selectionState_ == SelectionState::on ? style_->onAssets_ : style_->offAssets_;
    imageView_->setImage(images.assets[state()]);
}

void NRUKRadioButton::stateChanged(States) {
    updateImage();
    setNeedsDisplay();
}

}  // namespace NuvriUIKit
