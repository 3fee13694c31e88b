#pragma once

#include "NuvriUIKit/foundation/controls/NRUKButtonStylable.h"
#include "NuvriUIKit/foundation/controls/NRUKCursorResponder.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"
#include "platform/controls/NSImageView.h"

#include <optional>

namespace NuvriUIKit {

/// A control's icon: an image and an opacity for each state, or a vector image in a tint for each state. It is exactly
/// as large as its image.
class NRUKStatefulImageView : public NSImageView,
                              public Styleable,
                              public NRUKCursorResponder,
                              public NRUKButtonStylable {
public:
    using Tints = NRUKStatefulSettings<NSColor>;

    class ImageStyle : public ComponentStyle<NRUKStatefulImageView> {
    public:
        const std::optional<Tints>& vectorTintColors() const { return vectorTintColors_; }

        /// Tints that win over those of the surrounding button; none takes them away again.
        void apply(std::optional<Tints> vectorTint);

    private:
        friend NRUKStatefulImageView;

        std::optional<Tints> inherittedVectorTintColors_;
        std::optional<Tints> vectorTintColors_;
    };

    /// Starts with a zero frame, whatever it is given.
    explicit NRUKStatefulImageView(CGRect frame = {});
    void init(Ref<NSImage> image);
    void init(NRUKAssetSettings assets);
    void init(Ref<NRUKVectorImage> vector, std::optional<Tints> tintColors = {});

    ImageStyle& style() { return *style_; }

    /// While there is a vector image, assets that are set here last only until the next change of state or tint.
    const std::optional<NRUKAssetSettings>& assets() const { return assets_; }
    virtual void setAssets(std::optional<NRUKAssetSettings> assets);

    /// Without any tints it shows in its own colours. Taking it away leaves the assets that were made from it.
    NRUKVectorImage* vectorImage() const { return vectorImage_.get(); }
    virtual void setVectorImage(Ref<NRUKVectorImage> image);

    NRUKStatefulViewStates cursorState() const { return cursorState_; }
    void stateChanged(NRUKStatefulViewStates state) override;

    /// Takes the button's foreground colours for its tints, unless it has tints of its own.
    void updateButtonStyle(NRUKComponentType::Control::Style style, NRUKComponentType::Control::Size size,
                           NRUKThemeColorBase onBackground) override;

    /// Renders the vector image, if there is one, in the tints of each state into the assets; then `updateContent`.
    void updateVectorAssets();

    /// Shows the image and the opacity of `cursorState`.
    void updateContent();

private:
    std::optional<NRUKAssetSettings> assets_;
    Ref<NRUKVectorImage> vectorImage_;
    Ref<ImageStyle> style_;
    NRUKStatefulViewStates cursorState_ = NRUKStatefulViewStates::normal;
    bool assetsShowVectorImage_ = false;
};

}  // namespace NuvriUIKit
