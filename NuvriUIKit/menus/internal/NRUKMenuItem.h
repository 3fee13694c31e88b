#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/menus/NRUKDropdownMenuOptionsProtocol.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/components/NRUKSeparatorStyles.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"

#include <optional>
#include <string>
#include <utility>

namespace NuvriUIKit {

class NRUKFillView;
class NSStackView;
class NSTextField;

/// A menu's standard row, which can be turned into a header, a separator or an item any number of times.
class NRUKMenuItem final : public NRUKStatefulView, public Styleable {
public:
    using Option = NRUKDropdownMenuOptionsProtocol;

    static constexpr CGFloat defaultHeight = 40;
    static constexpr CGFloat separatorHeight = 17;

    class Style final : public ComponentStyle<NRUKMenuItem> {
    public:
        /// What is absent stays as it is, except that without a height the row is no longer held to one.
        struct Changes {
            std::optional<NRUKStatefulSettings<NSColor>> colorSettings{};
            std::optional<NRUKStatefulSettings<NRUKFontSettings>> fontSettings{};
            std::optional<CGFloat> itemRowHeight{};
        };

        Style();

        void apply(const Changes& changes);

    private:
        friend NRUKMenuItem;

        NRUKStatefulSettings<NSColor> colorSettings_;
        NRUKStatefulSettings<NRUKFontSettings> fontSettings_;
        CGFloat itemRowHeight_ = defaultHeight;
    };

    explicit NRUKMenuItem(CGRect frame = {});

    Style& style() const { return *style_; }

    Option* option() const { return option_.get(); }
    void setOption(Ref<Option> option) { option_ = std::move(option); }

    void configureAsSeparator(Ref<NSColor> color, CGFloat lineWidth, NRUKSeparatorStyles style);
    void configureAsHeader(const std::string& title);
    void configureAsItem(const Ref<Option>& option, Callback<void(Ref<Option>)> pickedHandler);

    void setSelected(bool selected) override;
    bool shouldUserEventChangeSelection() const override { return false; }
    void stateChanged(States state) override;

    /// The fill shows where the keyboard is, so there is no focus ring.
    CGRect focusRingMaskBounds() const override { return {}; }

private:
    Ref<NSView> prepareTitle(const std::string& title);
    void setHeight(std::optional<CGFloat> height);
    void applyStyle();
    void updateFill(States state);

    Ref<Style> style_;
    Ref<NSStackView> contentStack_;
    Ref<NRUKFillView> backgroundView_;
    Ref<NSView> titleContainer_;
    Ref<NSTextField> textField_;
    Ref<Option> option_;
};

}  // namespace NuvriUIKit
