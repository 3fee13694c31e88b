#include "NuvriUIKit/buttons/NRUKCheckBox.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/graphics/NSImage.h"

#include <string>

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKCheckbox;

constexpr auto ringCorner = NRUKCornerSettings::ratio(0.2);

void setSide(NSView& square, CGFloat side) {
    for (const auto dimension : {NSLayoutAttribute::width, NSLayoutAttribute::height})
        setConstantConstraint(square, dimension, NSLayoutRelation::equal, side);
}

/// Keeps `view` at least as tall as `content`, and no taller than it has to be.
Ref<NSLayoutConstraint> tallEnough(NSView& view, NSView& content) {
    return make<NSLayoutConstraint>(NSLayoutConstraint::Terms{.item = &view,
                                                              .attribute = NSLayoutAttribute::height,
                                                              .relation = NSLayoutRelation::greaterThanOrEqual,
                                                              .toItem = &content,
                                                              .toAttribute = NSLayoutAttribute::height,
                                                              .slackPriority = NSLayoutPriorities::defaultLow});
}

NRUKAssetSettings render(const Ref<NRUKVectorImage>& icon, const Ref<NSColor>& box,
                         const NRUKCheckBox::Style::Palette& palette) {
    const auto washed = [&](const Ref<NSColor>& wash) {
        return NRUKBrandColor::blend(box, wash->withAlphaComponent(palette.blendIntensity));
    };
    const NRUKStatefulSettings<NSColor> colors({
        .normal = box,
        .hover = washed(palette.symbol),
        .pressed = washed(NRUKTheme::on(palette.onBackground, NRUKThemeColorOpacity::primary)),
        .disabled = NRUKTheme::on(palette.onBackground, NRUKThemeColorOpacity::disabled),
    });
    return {.assets = colors.map<std::optional<NSImage>>([&](const Ref<NSColor>& color) {
        return vectorImage(*icon->withColors({color, palette.symbol}));
    })};
}

}  // namespace

NRUKCheckBox::NRUKCheckBox(CGRect frame)
    : NRUKStatefulView(frame), imageView_(make<NSImageView>()), style_(make<Style>()) {
    style_->setComponent(this);
    setAccessibilityRole(NSAccessibilityRole::checkBox);
    setSide(*imageView_, style_->checkBoxSize_);
    emplaceContentView(*this, imageView_);
}

void NRUKCheckBox::didConstruct() {
    NRUKStatefulView::didConstruct();
    setup();
}

void NRUKCheckBox::setup() {
    const auto outline = [](NRUKCheckBox& self) {
        const CGRect box = self.imageView_->frame();
        return std::optional(CGPath::roundedRect(box, ringCorner.radiusForFrame(box)));
    };
    focus().setRingFrame(weakly(imageView_.get(), &NSView::frame));
    focus().setRingPath(weakly(this, outline));
    updateImage();
}

void NRUKCheckBox::setSelectionState(SelectionState state) {
    const bool changes = std::exchange(selectionState_, state) != state;
    updateImage();
    if (changes)
        NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
}

void NRUKCheckBox::addTitle(std::string_view title) {
    const auto field = make<NSTextField>();
    setupAsLabel(*field);
    field->setStringValue(title);
    applyStyle(*field, style_->titleFontSettings_[state()]);

    // Leaving the check box is how both views shed the constraints that placed them.
    if (const Ref<NSTextField> previous = std::exchange(textView_, field))
        previous->removeFromSuperview();
    imageView_->removeFromSuperview();
    addAutolayoutSubviews(*this, {imageView_, field});
    placeBesideImage(*field);
    setAccessibilityLabel(std::string(title));
}

void NRUKCheckBox::placeBesideImage(NSView& title) {
    addConstraints({
        imageView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        title.leadingAnchor().constraintEqualTo(imageView_->trailingAnchor(), style_->titleOffset_),
        title.trailingAnchor().constraintEqualTo(trailingAnchor()),
        imageView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        title.centerYAnchor().constraintEqualTo(centerYAnchor()),
        tallEnough(*this, *imageView_),
        tallEnough(*this, title),
    });
}

void NRUKCheckBox::updateImage() {
    imageView_->setImage(style_->assets(selectionState_).assets[state()]);
}

void NRUKCheckBox::stateChanged(States state) {
    if (textView_)
        applyStyle(*textView_, style_->titleFontSettings_[state]);
    updateImage();
    setNeedsDisplay();
}

void NRUKCheckBox::performAction() {
    if (changeStateOnClick_)
        setSelectionState(selectionState_ == SelectionState::on ? SelectionState::off : SelectionState::on);
}

NRUKCheckBox::Style::Style()
    : offAssets_(Tokens::offAssets()), onAssets_(Tokens::onAssets()), mixedAssets_(Tokens::mixedAssets()),
      checkBoxSize_(Tokens::checkBoxSize()), titleFontSettings_(Tokens::titleFontSettings()),
      titleOffset_(Tokens::titleFontOffset()) {}

const NRUKAssetSettings& NRUKCheckBox::Style::assets(SelectionState state) const {
    if (state == SelectionState::off)
        return offAssets_;
    return state == SelectionState::on ? onAssets_ : mixedAssets_;
}

void NRUKCheckBox::Style::apply(const Assets& assets) {
    offAssets_ = assets.offAssets.value_or(offAssets_);
    onAssets_ = assets.onAssets.value_or(onAssets_);
    mixedAssets_ = assets.mixedAssets.value_or(mixedAssets_);
    if (const Ref checkBox = component())
        checkBox->updateImage();
}

void NRUKCheckBox::Style::apply(Size size) {
    checkBoxSize_ = size.checkBoxSize;
    if (const Ref checkBox = component()) {
        setSide(*checkBox->imageView_, checkBoxSize_);
        checkBox->layoutSubtreeIfNeeded();
    }
}

void NRUKCheckBox::Style::apply(const Title& title) {
    titleFontSettings_ = title.titleFontSettings.value_or(titleFontSettings_);
    titleOffset_ = title.titleOffset.value_or(titleOffset_);
    if (const Ref checkBox = component(); checkBox && checkBox->textView_)
        checkBox->addTitle(checkBox->textView_->stringValue());
}

void NRUKCheckBox::Style::applyDefaultAssets(const Palette& palette) {
    apply({.offAssets = render(NRUKVectorImage::ic18ControlsCheckboxUnchecked(), palette.border, palette),
           .onAssets = render(NRUKVectorImage::ic18ControlsCheckboxChecked(), palette.background, palette),
           .mixedAssets = render(NRUKVectorImage::ic18ControlsCheckboxPartial(), palette.background, palette)});
}

}  // namespace NuvriUIKit
