/*
 * Shows one piece of content at a time in a rounded layer. Each setter stores its value and calls
 * the matching show method, which removes the old subviews, adds the new content if there is any,
 * and hides the badge when no subview is left. The count, image and view are stored side by side,
 * so setting one does not clear the others' values.
 */
#include "NuvriUIKit/indicators/NRUKBadge.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Indicators.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/NSImageView.h"
#include "platform/controls/text/NSTextField.h"

#include <string>

namespace NuvriUIKit {
namespace {

constexpr CGSize badgeSize{20, 20};
// 9 still shows as "9", and 10 is the first to show as "9+".
constexpr std::size_t largestShownCount = 9;

}  // namespace

NRUKBadge::Style::Style()
    : backgroundSettings_(NRUKStyleGuide::NRUKBadge::colorSettings()),
      fontSettings_(NRUKFontSettings::withStyle(NRUKBrandFont::buttonSmall, NRUKTheme::onCritical())) {}

void NRUKBadge::Style::apply(const Changes& changes) {
    backgroundSettings_ = changes.backgroundSettings.value_or(backgroundSettings_);
    fontSettings_ = changes.fontSettings.value_or(fontSettings_);
    // A style may have no badge, and then the new settings are simply kept.
    const auto badge = component();
    if (!badge)
        return;
    // For a count of 0 there is no label, so showing it would remove an image or a view that is on
    // show.
    if (badge->badgeCount() != 0)
        badge->showCount();
    // The background is only read in `updateLayer`, so a new colour needs another pass.
    badge->setNeedsDisplay();
}

NRUKBadge::NRUKBadge(CGRect frame) : NSView(frame) {
    style_->setComponent(this);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    NSView::setHidden(true);
}

void NRUKBadge::setBadgeCount(std::size_t count) {
    badgeCount_ = count;
    showCount();
}

void NRUKBadge::setImage(Ref<NSImage> image) {
    image_ = std::move(image);
    showImage();
}

void NRUKBadge::setCustomView(Ref<NSView> view) {
    customView_ = std::move(view);
    showCustomView();
}

CGSize NRUKBadge::intrinsicContentSize() const {
    return badgeSize;
}

void NRUKBadge::updateLayer() {
    // Half the height rounds the ends fully: a badge 20 high gets a radius of 10, which makes a
    // circle at a width of 20 and a pill at a greater one.
    layer().setCornerRadius(frame().height() / 2);
    layer().setBackgroundColor(layerColor(style_->backgroundSettings_.normal()));
}

Ref<NSTextField> NRUKBadge::makeCountLabel() {
    if (badgeCount() == 0)
        return nullptr;
    auto label = make<NSTextField>();
    setupAsLabel(*label);
    label->setStringValue(badgeCount() > largestShownCount ? "9+" : std::to_string(badgeCount()));

    const NRUKFontSettings& text = style_->fontSettings_;
    label->setFont(text.font());
    label->setAlignment(text.alignment);
    label->setTextColor(text.color);
    return label;
}

void NRUKBadge::showCount() {
    showCentred(makeCountLabel());
}

void NRUKBadge::showImage() {
    // Without an image the view is null, and `showCentred` then just empties and hides the badge.
    const auto view = image() ? make<NSImageView>() : nullptr;
    if (view)
        view->setImage(image());
    showCentred(view);
}

void NRUKBadge::showCustomView() {
    removeSubviews(*this);
    if (customView())
        emplaceContentView(*this, customView());
    setHidden(subviews().empty());
}

void NRUKBadge::showCentred(const Ref<NSView>& content) {
    removeSubviews(*this);
    if (content)
        emplaceContentViewPinningAnchors(*this, content, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY});
    // This must come after the content is added, since it judges by the subviews present.
    setHidden(subviews().empty());
}

}  // namespace NuvriUIKit
