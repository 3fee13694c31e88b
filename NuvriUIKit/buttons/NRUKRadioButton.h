#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"
#include "platform/controls/NSImageView.h"

#include <cstdint>
#include <optional>

namespace NuvriUIKit {

/// One radio mark, without a title and without a group. A click only performs its action: it is for the host to turn
/// this one on and the others off.
class NRUKRadioButton : public NRUKStatefulView, public Styleable {
public:
    enum class SelectionState : std::uint8_t { off, on };

    class Style final : public ComponentStyle<NRUKRadioButton> {
    public:
        /// What is absent stays as it is. The opacities of the assets are not used.
        struct Assets {
            std::optional<NRUKAssetSettings> offAssets{};
            std::optional<NRUKAssetSettings> onAssets{};
        };

        Style();

        /// The new images show from the next change of state, or with `updateImage`.
        void apply(const Assets& assets);

    private:
        friend NRUKRadioButton;

        NRUKAssetSettings offAssets_;
        NRUKAssetSettings onAssets_;
    };

    explicit NRUKRadioButton(CGRect frame = {});

    Style& style() const { return *style_; }

    SelectionState selectionState() const { return selectionState_; }
    virtual void setSelectionState(SelectionState state);

    /// Shows the image of the present selection and interaction state.
    virtual void updateImage();

    void stateChanged(States state) override;
    NSAccessibilityValue accessibilityValue() const override { return selectionState_ == SelectionState::on; }

protected:
    void didConstruct() override;

private:
    SelectionState selectionState_ = SelectionState::off;
    Ref<NSImageView> imageView_;
    Ref<Style> style_;
};

}  // namespace NuvriUIKit
