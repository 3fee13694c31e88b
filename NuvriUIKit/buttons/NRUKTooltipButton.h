#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"

#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

class NSTextField;

/// A symbol in a border, as large as the host makes it, that opens its tooltip when it is pressed and not on hover. The
/// content comes from `setToolTipCreationContext`; an action block of the host's takes the place of the tooltip.
class NRUKTooltipButton : public NRUKStatefulView, public Styleable {
public:
    class Style;

    explicit NRUKTooltipButton(CGRect frame = {});
    void initWithCoder(NSCoder& coder) override;

    Style& style() const { return *style_; }

    /// A question mark at first.
    std::string tooltipSymbol() const;
    virtual void setTooltipSymbol(std::string_view symbol);

    void updateLayer() override;

protected:
    void didConstruct() override;
    virtual void setup();

private:
    void updateSymbol();

    Ref<NSTextField> titleTextField_;
    Ref<NSLayoutConstraint> symbolTopOffsetConstraint_;
    Ref<Style> style_;
};

class NRUKTooltipButton::Style final : public ComponentStyle<NRUKTooltipButton> {
public:
    /// What is absent stays as it is.
    struct Look {
        std::optional<NRUKCornerSettings> cornerSettings{};
        std::optional<NRUKStatefulBorder> borderSettings{};
        std::optional<NRUKStatefulSettings<NRUKFontSettings>> textFont{};
        /// How far the symbol lies below the centre.
        std::optional<CGFloat> tooltipSymbolTopOffset{};
    };

    Style();

    void apply(const Look& look);

private:
    friend NRUKTooltipButton;

    NRUKCornerSettings cornerSettings_;
    NRUKStatefulBorder borderSettings_;
    NRUKStatefulSettings<NRUKFontSettings> textFont_;
    CGFloat tooltipSymbolTopOffset_;
};

}  // namespace NuvriUIKit
