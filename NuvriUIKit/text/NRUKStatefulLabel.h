#pragma once

#include "NuvriUIKit/foundation/controls/NRUKButtonStylable.h"
#include "NuvriUIKit/foundation/controls/NRUKCursorResponder.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/text/NRUKLabel.h"

#include <optional>
#include <string_view>

namespace NuvriUIKit {

/// The title of a control: a label that shows the font setting of the control's state. It truncates its tail, and
/// insists on its own size.
class NRUKStatefulLabel : public NRUKLabel, public NRUKCursorResponder, public NRUKButtonStylable, public Styleable {
public:
    using Fonts = NRUKStatefulSettings<NRUKFontSettings>;

    class LabelStyle final : public ComponentStyle<NRUKStatefulLabel> {
    public:
        /// The label's own fonts, which win over those of a button. With none, the last inherited ones show again.
        const std::optional<Fonts>& fonts() const { return fonts_; }
        void apply(std::optional<Fonts> fonts);

    private:
        friend NRUKStatefulLabel;

        std::optional<Fonts> inherittedFonts_;
        std::optional<Fonts> fonts_;
    };

    /// The frame is not used: the label has none until it is laid out.
    explicit NRUKStatefulLabel(CGRect frame = {});
    void init(std::string_view text);
    void init(std::string_view text, Fonts fonts);

    LabelStyle& style() const { return *style_; }
    NRUKStatefulViewStates cursorState() const { return cursorState_; }

    /// Applies the setting of the present state; without any fonts, does nothing.
    virtual void updateContent();

    void stateChanged(NRUKStatefulViewStates state) override;

    /// Inherits the control font for that look, unless the label has fonts of its own.
    void updateButtonStyle(NRUKComponentType::Control::Style style, NRUKComponentType::Control::Size size,
                           NRUKThemeColorBase onBackground) override;

protected:
    void setup() override;

private:
    Ref<LabelStyle> style_;
    NRUKStatefulViewStates cursorState_ = NRUKStatefulViewStates::normal;
};

}  // namespace NuvriUIKit
