#pragma once

#include "NuvriUIKit/foundation/views/NRUKFillView.h"

#include <optional>

namespace NuvriUIKit {

/// A fill view that shows a linear gradient under a radial one; at first, the two of the style guide.
class NRUKGradientView : public NRUKFillView {
public:
    class Style : public ComponentStyle<NRUKGradientView> {
    public:
        /// What is absent is not shown.
        struct Gradients {
            std::optional<NRUKLinearGradientSettings> linearSettings{};
            std::optional<NRUKRadialGradientSettings> radialSettings{};
        };

        Style();

        /// Replaces both gradients.
        void apply(Gradients gradients);

    private:
        friend NRUKGradientView;

        Gradients gradients_;
    };

    explicit NRUKGradientView(CGRect frame = {});

    /// The background, the corners, the border and the shadow are those of `NRUKFillView::style()`.
    Style& style() { return *style_; }

protected:
    void didConstruct() override;
    virtual void updateGradientFills();

private:
    Ref<Style> style_;
};

}  // namespace NuvriUIKit
