#pragma once

#include "NuvriUIKit/foundation/views/NRUKFillView.h"
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"

namespace NuvriUIKit {

/// The busy ring of the framework's own controls: three quarters of a circle on a round ground. Its owner gives it
/// settings, before which it shows nothing, and turns it through `progressView`.
class NRUKSpinningView : public NRUKFillView {
public:
    class Style final : public ComponentStyle<NRUKSpinningView> {
    public:
        Style();

        /// The symbol's colour, width and ratio are the ring's. The padding is not used.
        const NRUKStatusViewSettings& settings() const { return settings_; }
        void setSettings(NRUKStatusViewSettings settings);

    private:
        NRUKStatusViewSettings settings_;
    };

    NRUKSpinningView();

    /// `style` is the fill view's.
    Style& spinningStyle() const { return *spinningStyle_; }
    NRUKCircularProgressView& progressView() const { return *progressView_; }

    virtual void updateStyle();

    void initWithCoder(NSCoder& coder) override;
    void updateLayer() override;

private:
    Ref<NRUKCircularProgressView> progressView_ = make<NRUKCircularProgressView>();
    Ref<Style> spinningStyle_ = make<Style>();
    NSLayoutConstraints progressViewSize_;
};

}  // namespace NuvriUIKit
