#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/views/NRUKFillView.h"
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"

#include <optional>
#include <utility>
#include <vector>

namespace NuvriUIKit {

class NRUKStackButton;

/// A button that is all background: a fill, a border, corners and a shadow for each state. Subviews that follow a
/// button's look or its state are kept informed. It is invisible until its style is given a look.
class NRUKSimpleButton : public NRUKStatefulView, public Styleable {
public:
    using Control = NRUKComponentType::Control;

    class SimpleStyle;

    /// A fill for each state, which may also be given as a colour for each state.
    struct Background : NRUKStatefulSettings<NRUKFill> {
        Background(NRUKStatefulSettings<NRUKFill> fills) : NRUKStatefulSettings(std::move(fills)) {}
        Background(const NRUKStatefulSettings<NSColor>& colors) : Background(withStatefulColor(colors)) {}
        Background(NRUKFill fill) : NRUKStatefulSettings(std::move(fill)) {}
        Background(Ref<NSColor> color) : Background(NRUKFill::color(std::move(color))) {}
    };

    /// What is absent stays as it is.
    struct Look {
        std::optional<Background> background{};
        std::optional<NRUKCornerSettings> corner{};
        std::optional<CACornerMask> cornerMask{};
        std::optional<NRUKStatefulBorder> border{};
        std::optional<NRUKStatefulSettings<NRUKShadowSettings>> shadow{};
    };

    explicit NRUKSimpleButton(CGRect frame = {});

    /// `simpleStyle` stays in sight in a subclass that has a `style` of its own.
    SimpleStyle& simpleStyle() const { return *simpleStyle_; }
    SimpleStyle& style() const { return simpleStyle(); }

    NRUKFillView& backgroundView() const { return *backgroundView_; }

    /// A busy button shows a segment that sweeps across it, under its content. It still takes clicks.
    bool busy() const { return busy_; }
    virtual void setBusy(bool busy);

    /// The colour of that segment, which is a translucent `onBackground` until one is set.
    const Ref<NSColor>& busyColor() const { return busyColor_; }
    virtual void setBusyColor(Ref<NSColor> color);

    /// Hands the look, and then the state, to the content.
    virtual void updateButtonStyle(Control::Style style, Control::Size size, NRUKThemeColorBase onBackground);

    /// Hands the state to the content.
    virtual void updateContentState();

    /// Shows the background of the present state.
    virtual void updateStyle();

    void stateChanged(States state) override;
    void updateLayer() override;

protected:
    void didConstruct() override;

    /// Shows the first look, once the whole object stands. An override calls the base first.
    virtual void setup();

    /// The views that follow the button's look and state: its subviews, unless a subclass keeps them elsewhere.
    virtual std::vector<Ref<NSView>> contentViews() const { return subviews(); }

private:
    NRUKLinearUndeterministicProgressView& lazyBusyView();
    void fitBusyView(CGFloat cornerRadius);

    bool busy_ = false;
    CompactRef<NRUKFillView> backgroundView_;
    CompactRef<SimpleStyle> simpleStyle_;
    Ref<NSColor> busyColor_;
    CompactRef<NRUKLinearUndeterministicProgressView> busyView_;
};

class NRUKSimpleButton::SimpleStyle final : public ComponentStyle<NRUKSimpleButton> {
public:
    const NRUKStatefulSettings<NRUKFill>& background() const { return background_; }
    const NRUKStatefulBorder& border() const { return border_; }
    NRUKCornerSettings corner() const { return corner_; }
    CACornerMask cornerMask() const { return cornerMask_; }
    const NRUKStatefulSettings<NRUKShadowSettings>& shadow() const { return shadow_; }
    NRUKThemeColorBase onBackground() const { return onBackground_; }
    Control::Style style() const { return style_; }

    /// The size for which the border token is read, however large the button is.
    Control::Size size() const { return Control::Size::medium; }

    void apply(const Look& look);

    /// Each takes the background, the corner, the border and the shadow from the design tokens again.
    void apply(Control::Style style);
    void apply(NRUKThemeColorBase onBackground);

private:
    friend NRUKStackButton;

    /// Leaves the content to the caller.
    void applyTokens(Control::Style style);

    NRUKStatefulSettings<NRUKFill> background_;
    NRUKStatefulBorder border_;
    NRUKStatefulSettings<NRUKShadowSettings> shadow_;
    NRUKCornerSettings corner_;
    CACornerMask cornerMask_ = NRUKCornerMask::all;
    NRUKThemeColorBase onBackground_ = NRUKThemeColorBase::background;
    Control::Style style_ = Control::Style::plain;
};

}  // namespace NuvriUIKit
