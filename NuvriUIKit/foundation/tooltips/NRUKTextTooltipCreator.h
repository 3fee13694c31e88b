#pragma once

#include "NuvriUIKit/foundation/tooltips/NRUKTooltipDisplayer.h"
#include "platform/text/NSAttributedString.h"

#include <optional>
#include <string_view>

namespace NuvriUIKit {

struct NRUKFontSettings;

/// Fills a tooltip with text that wraps at a width. It never changes, so any number of controls may share one.
class NRUKTextTooltipCreator final : public NSObject, public NRUKTooltipCreationContext {
public:
    struct TooltipWidth {
        CGFloat min{};
        /// None stands for the width of the view that the tooltip is attached to.
        std::optional<CGFloat> max{};

        static constexpr TooltipWidth limitWidth(CGFloat min, CGFloat max) { return {min, max}; }
        static constexpr TooltipWidth maxWidthAsLabel() { return {10, std::nullopt}; }
        static constexpr TooltipWidth unlimited() { return {1, 99999}; }

        bool operator==(const TooltipWidth&) const = default;
    };

    NRUKTextTooltipCreator(NSAttributedString attributedText, TooltipWidth width);
    NRUKTextTooltipCreator(std::string_view text, TooltipWidth width, const NRUKFontSettings& font,
                           bool useMonospaceForTooltip = false);

    const NSAttributedString& attributedString() const { return attributedString_; }
    TooltipWidth tooltipWidth() const { return tooltipWidth_; }

    Ref<NSView> createContent(NRUKTooltipView& tooltip, NSView& attachedView) override;

private:
    NSAttributedString attributedString_;
    TooltipWidth tooltipWidth_;
};

}  // namespace NuvriUIKit
