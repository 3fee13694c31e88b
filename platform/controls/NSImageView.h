#pragma once

#include "platform/controls/NSControl.h"
#include "platform/graphics/NSImage.h"

namespace NuvriUIKit {

enum class NSImageScaling : std::uint8_t { proportionallyDown, proportionallyUpOrDown };

/// Shows an image, centred. Its intrinsic size is the image's.
class NSImageView : public NSControl {
public:
    explicit NSImageView(CGRect frame = {});

    NSImage* image() const { return image_.get(); }
    void setImage(Ref<NSImage> image);

    NSImageScaling imageScaling() const { return scaling_; }
    void setImageScaling(NSImageScaling scaling);

    /// Where the image is drawn; without one, the zero rectangle.
    CGRect imageRect() const;

    CGSize intrinsicContentSize() const override;
    void draw(const CGRect& dirtyRect) override;

    /// An image that nothing describes is decoration, and no element.
    bool isAccessibilityElement() const override;
    std::string accessibilityLabel() const override;

private:
    NSImageScaling scaling_ = NSImageScaling::proportionallyDown;
    CompactRef<NSImage> image_;
};

}  // namespace NuvriUIKit
