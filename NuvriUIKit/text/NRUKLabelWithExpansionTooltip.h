#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"

#include <string>
#include <string_view>

namespace NuvriUIKit {

class NSTextField;

/// One line of text that truncates its middle, and can keep its tooltip for when it does. What the tooltip shows is up
/// to the host's `toolTipCreationContext`.
class NRUKLabelWithExpansionTooltip : public NRUKStatefulView, public Styleable {
public:
    class Style final : public ComponentStyle<NRUKLabelWithExpansionTooltip> {
    public:
        /// Only the font, the alignment and the colour count.
        void apply(NRUKFontSettings fontSettings);

    private:
        friend NRUKLabelWithExpansionTooltip;

        NRUKFontSettings fontSettings_ = NRUKFontSettings::defaultSettings();
    };

    explicit NRUKLabelWithExpansionTooltip(CGRect frame = {});
    void initWithCoder(NSCoder& coder) override;

    Style& style() const { return *style_; }

    std::string stringValue() const;
    void setStringValue(std::string_view text);

    bool showTooltipWhenNotTruncated() const { return showTooltipWhenNotTruncated_; }
    virtual void setShowTooltipWhenNotTruncated(bool shows) { showTooltipWhenNotTruncated_ = shows; }

    void updateLayer() override;

protected:
    void didConstruct() override;
    virtual void setup();

private:
    void updateStyle();
    bool wantsTooltip() const;

    bool showTooltipWhenNotTruncated_ = true;
    Ref<NSTextField> label_;
    Ref<Style> style_;
};

}  // namespace NuvriUIKit
