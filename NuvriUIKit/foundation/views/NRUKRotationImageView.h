/*
 * Declares a view that a control can treat like a plain icon: it takes cursor states and button
 * styles as the image view does, and passes them on to it. The turn comes from the base class, so
 * image and angle can change independently.
 */
#pragma once

#include "NuvriUIKit/foundation/views/NRUKRotationView.h"
#include "NuvriUIKit/foundation/views/NRUKStatefulImageView.h"

#include <optional>

namespace NuvriUIKit {

/// A control's icon, turned by an angle: one arrow serves for every direction.
class NRUKRotationImageView : public NRUKRotationView,
                              public Styleable,
                              public NRUKCursorResponder,
                              public NRUKButtonStylable {
public:
    explicit NRUKRotationImageView(CGRect frame = {});
    void init(Ref<NRUKVectorImage> vector, std::optional<NRUKStatefulImageView::Tints> color, NRUKRotation rotation);
    void init(NRUKAssetSettings assets, NRUKRotation rotation);
    void init(Ref<NSImage> image, NRUKRotation rotation);

    NRUKStatefulImageView& imageView() const { return *imageView_; }

    void stateChanged(NRUKStatefulViewStates state) override;
    void updateButtonStyle(NRUKComponentType::Control::Style style, NRUKComponentType::Control::Size size,
                           NRUKThemeColorBase onBackground) override;

private:
    // Set once, in the constructor, so `imageView()` gives the same view throughout and needs no
    // null check.
    Ref<NRUKStatefulImageView> imageView_;
};

}  // namespace NuvriUIKit
