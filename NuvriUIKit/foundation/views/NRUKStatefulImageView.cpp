/*
 * Shows one image and one opacity out of a set kept per state. Everything ends in `updateContent`,
 * which picks the entry for `cursorState_`. Assets are either set directly or rendered from a
 * vector image by `updateVectorAssets`, and `assetsShowVectorImage_` records which of the two the
 * view holds.
 */
#include "NuvriUIKit/foundation/views/NRUKStatefulImageView.h"

#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "platform/graphics/NSImage.h"

#include <utility>

namespace NuvriUIKit {
namespace {

// Without tints a single image in the icon's own colours serves all states; with them, each state
// gets its own rendering.
NRUKAssetSettings render(const NRUKVectorImage& icon, const std::optional<NRUKStatefulImageView::Tints>& tints) {
    if (!tints)
        return {.assets = vectorImage(icon)};
    const auto tinted = [&](const Ref<NSColor>& tint) {
        // Repeats the tint for each colour of the icon: one with three colours gets the tint three
        // times and comes out in a single colour.
        const NRUKVectorImage::Colors colors(icon.colors().size(), tint);
        return NRUKVectorImageManager::shared().image(icon, {.colors = colors});
    };
    return {.assets = tints->map<std::optional<NSImage>>(tinted)};
}

}  // namespace

void NRUKStatefulImageView::ImageStyle::apply(std::optional<Tints> vectorTint) {
    vectorTintColors_ = std::move(vectorTint);
    if (const Ref view = component())
        view->updateVectorAssets();
}

NRUKStatefulImageView::NRUKStatefulImageView(CGRect) : style_(make<ImageStyle>()) {
    style_->setComponent(this);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // Required hugging forbids layout to stretch the view, and required compression resistance
    // forbids it to squeeze the view, in both directions.
    for (const auto orientation : {NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical}) {
        setContentHuggingPriority(NSLayoutPriorities::required, orientation);
        setContentCompressionResistancePriority(NSLayoutPriorities::required, orientation);
    }
}

void NRUKStatefulImageView::init(Ref<NSImage> image) {
    setAssets(NRUKAssetSettings{.assets = std::move(image)});
}

void NRUKStatefulImageView::init(NRUKAssetSettings assets) {
    setAssets(std::move(assets));
}

void NRUKStatefulImageView::init(Ref<NRUKVectorImage> vector, std::optional<Tints> tintColors) {
    // Tints go first: a new view has no vector image yet, so the icon is rendered once, in its
    // final tints.
    style_->apply(std::move(tintColors));
    setVectorImage(std::move(vector));
}

void NRUKStatefulImageView::setAssets(std::optional<NRUKAssetSettings> assets) {
    assets_ = std::move(assets);
    // Makes the next `stateChanged` render a vector image again, if there is one, instead of
    // picking from these assets.
    assetsShowVectorImage_ = false;
    updateContent();
}

void NRUKStatefulImageView::setVectorImage(Ref<NRUKVectorImage> image) {
    vectorImage_ = std::move(image);
    updateVectorAssets();
}

void NRUKStatefulImageView::stateChanged(NRUKStatefulViewStates state) {
    cursorState_ = state;

    // Rendering again would give the same images, unless a change of layout direction has called up the other variant.
    if (vectorImage_ && (!assetsShowVectorImage_ || vectorImage_->flippedVariant()))
        updateVectorAssets();
    else
        updateContent();
}

void NRUKStatefulImageView::updateButtonStyle(NRUKComponentType::Control::Style style, NRUKComponentType::Control::Size,
                                              NRUKThemeColorBase onBackground) {
    // With tints of its own, the view neither stores the button's colours nor renders.
    if (style_->vectorTintColors_)
        return;
    style_->inherittedVectorTintColors_ = NRUKComponentTypeSettings::Control::foreground(style, onBackground);
    updateVectorAssets();
}

void NRUKStatefulImageView::updateVectorAssets() {
    if (vectorImage_) {
        const auto& own = style_->vectorTintColors_;
        // Own tints come before inherited ones; if both are absent, `render` keeps the icon's
        // colours.
        assets_ = render(*vectorImage_, own ? own : style_->inherittedVectorTintColors_);
        assetsShowVectorImage_ = true;
    }
    updateContent();
}

void NRUKStatefulImageView::updateContent() {
    setImage(assets_ ? assets_->assets[cursorState_] : nullptr);
    // Without assets the opacity goes back to 1, so that of earlier assets does not linger.
    setAlphaValue(assets_ ? assets_->opacity[cursorState_] : 1);
}

}  // namespace NuvriUIKit
