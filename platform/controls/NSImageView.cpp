/*
 * Fits an image into the view's bounds without distorting it and answers for it to layout and
 * accessibility. imageRect() works out the place anew from the bounds, the scaling and the image's
 * size, so no cached geometry has to be kept up to date.
 */
#include "platform/controls/NSImageView.h"

#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSImage.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {

NSImageView::NSImageView(CGRect frame) : NSControl(frame) {
    setAccessibilityRole(NSAccessibilityRole::image);
    setAccessibilityElement(true);
}

void NSImageView::setImage(Ref<NSImage> image) {
    if (image == image_.get())
        return;
    // Read before the swap, so that an image of the same size costs a redraw but no new layout.
    const CGSize previousSize = intrinsicContentSize();
    image_ = std::move(image);
    if (intrinsicContentSize() != previousSize)
        invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void NSImageView::setImageScaling(NSImageScaling scaling) {
    scaling_ = scaling;
    setNeedsDisplay();
}

CGSize NSImageView::intrinsicContentSize() const {
    return image_ ? image_->size() : NSControl::intrinsicContentSize();
}

void NSImageView::draw(const CGRect&) {
    if (const Ref image = image_)
        image->draw(imageRect(), {.templateColor = NSColor::labelColor()->cgColor()});
}

CGRect NSImageView::imageRect() const {
    if (!image_)
        return {};
    const CGRect area = bounds();
    const CGSize size = image_->size();
    // The smaller ratio lets the whole image fit: in an area of 100 x 100, an image of 200 x 100
    // gets 0.5. One of 20 x 10 gets 5, which proportionallyDown cuts to 1.
    CGFloat factor = std::min(area.width() / size.width, area.height() / size.height);
    if (scaling_ == NSImageScaling::proportionallyDown)
        factor = std::min(factor, 1.0);

    // An image that starts between two pixels would blur.
    const CGFloat scale = backingScaleFactor();
    // Rounds in device pixels: at a scale of 2, a margin of 2.3 becomes 4.6, then 5, and so 2.5
    // points.
    const auto centred = [&](CGFloat room, CGFloat length) { return std::round((room - length) / 2 * scale) / scale; };
    const CGSize fitted{size.width * factor, size.height * factor};
    return {area.origin + CGPoint{centred(area.width(), fitted.width), centred(area.height(), fitted.height)}, fitted};
}

bool NSImageView::isAccessibilityElement() const {
    return NSControl::isAccessibilityElement() && !(accessibilityLabel().empty() && accessibilityTitle().empty());
}

std::string NSImageView::accessibilityLabel() const {
    const std::string label = NSControl::accessibilityLabel();
    return label.empty() && image_ ? image_->accessibilityDescription().value_or("") : label;
}

}  // namespace NuvriUIKit
