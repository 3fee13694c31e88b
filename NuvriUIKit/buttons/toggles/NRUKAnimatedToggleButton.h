#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace NuvriUIKit {

class CAShapeLayer;
class NRUKSpinningView;
class NRUKStatusView;
class NSTextField;

/// A busy state is named after the side from which it was entered, and still counts as that side.
enum class NRUKAnimatedToggleState : std::uint8_t { on, off, busyOn, busyOff };

/// An on/off switch, as large as the host makes it. Its knob shows a tick at the trailing end, a cross at the leading
/// end, or a turning ring in the middle while the switch is busy.
///
///     toggle->setUseBusyStates(true);
///     toggle->setActionBlock([](NRUKStatefulView&) { connect(); });
///     ...
///     toggle->finishBusy(didConnect);
class NRUKAnimatedToggleButton : public NRUKStatefulView, public Styleable {
public:
    class Style;

    /// How a change of state is shown. The setters that take none animate.
    struct Transition {
        bool animated{};
    };

    explicit NRUKAnimatedToggleButton(CGRect frame = {});
    void initWithCoder(NSCoder& coder) override;

    Style& style() const { return *style_; }

    /// Selecting either side ends a busy state.
    bool isSelected() const override;
    void setSelected(bool selected) override { setSelected(selected, {.animated = true}); }
    virtual void setSelected(bool selected, Transition transition);

    /// The ring starts to turn only with an animated transition.
    bool isBusy() const;
    void setBusy(bool busy) { setBusy(busy, {.animated = true}); }
    virtual void setBusy(bool busy, Transition transition);

    /// Ends a busy state: success carries the switch over to the other side, failure takes it back.
    void finishBusy(bool success) { finishBusy(success, {.animated = true}); }
    virtual void finishBusy(bool success, Transition transition);

    /// Whether the user's action makes the switch busy instead of flipping it. The action then finds the switch on its
    /// old side, and the user is ignored until the host calls `finishBusy`.
    bool useBusyStates() const { return useBusyStates_; }
    virtual void setUseBusyStates(bool uses) { useBusyStates_ = uses; }

    /// Shown beside the knob, in fonts that are clear unless the design tokens or the style say otherwise.
    std::string onText() const;
    virtual void setOnText(std::string_view text);
    std::string offText() const;
    virtual void setOffText(std::string_view text);

    /// What a screen reader says when the switch becomes busy, and at each outcome of `finishBusy`.
    const std::optional<std::string>& accAnnounceBusy() const { return accAnnounceBusy_; }
    virtual void setAccAnnounceBusy(std::optional<std::string> words) { accAnnounceBusy_ = std::move(words); }
    const std::optional<std::string>& accAnnounceSuccess() const { return accAnnounceSuccess_; }
    virtual void setAccAnnounceSuccess(std::optional<std::string> words) { accAnnounceSuccess_ = std::move(words); }
    const std::optional<std::string>& accAnnounceFailure() const { return accAnnounceFailure_; }
    virtual void setAccAnnounceFailure(std::optional<std::string> words) { accAnnounceFailure_ = std::move(words); }

    bool shouldUserEventPerformAction() const override { return !(useBusyStates_ && isBusy()); }
    bool shouldUserEventChangeSelection() const override { return !useBusyStates_; }

    /// With `useBusyStates`, makes the switch busy.
    void performAction() override;

    void updateLayer() override;
    NSAccessibilityValue accessibilityValue() const override { return isSelected(); }

protected:
    bool layerDraws(const CALayer& layer) const override;
    void drawLayer(CALayer& layer, CGContext& context) override;

private:
    void setToggleState(NRUKAnimatedToggleState state, Transition transition);
    void animateKnobContent();
    void announce(const std::optional<std::string>& words);

    void setupKnob();
    void setupTrack();
    void updateLayout(Transition transition);
    void updateStateViews();
    void updateIconConstraints();
    void updateStyle();
    void updateSpinner();
    void updateTrack();
    void updateDisc();
    States side() const;
    bool castsShadow() const;

    NRUKAnimatedToggleState toggleState_ = NRUKAnimatedToggleState::off;
    bool useBusyStates_ = false;
    /// Glyphs are not drawn on until the switch has been given a side, so that its first value just appears.
    bool initializedState_ = false;
    /// None until the first animated entry into a busy state.
    std::optional<bool> spinsClockwise_;
    std::optional<std::string> accAnnounceBusy_;
    std::optional<std::string> accAnnounceSuccess_;
    std::optional<std::string> accAnnounceFailure_;
    Ref<Style> style_;

    Ref<NSTextField> onTextView_;
    Ref<NSTextField> offTextView_;
    Ref<NRUKStatusView> onView_;
    Ref<NRUKStatusView> offView_;
    /// Exists only while it shows: a hidden ring that went on turning would keep the application awake for good.
    Ref<NRUKSpinningView> spinningView_;
    Ref<NSView> stateWrapperView_;
    Ref<NSView> switchView_;
    Ref<NSLayoutConstraint> iconOnConstraint_;
    Ref<NSLayoutConstraint> iconOffConstraint_;
    Ref<NSLayoutConstraint> iconSpinningConstraint_;
    Ref<CALayer> backgroundLayer_;
    Ref<CAShapeLayer> iconBackgroundLayer_;
};

class NRUKAnimatedToggleButton::Style final : public ComponentStyle<NRUKAnimatedToggleButton> {
public:
    /// The track and the knob's disc. Per-state values stand for the sides: normal for off, pressed for on. What is
    /// absent stays as it is.
    struct Look {
        std::optional<NRUKStatefulSettings<NSColor>> colorSettings{};
        std::optional<NRUKCornerSettings> cornerSettings{};
        /// Around the track; clear for none.
        Ref<NSColor> shadowColor{};
        std::optional<NRUKStatefulSettings<NSColor>> iconBackgroundColor{};
        Ref<NSColor> iconShadowColor{};
        std::optional<NRUKStatefulBorder> borderSettings{};
    };

    /// The glyphs and the texts. What is absent stays as it is.
    struct Content {
        std::optional<NRUKStatusViewSettings> onSettings{};
        std::optional<NRUKStatusViewSettings> offSettings{};
        /// The ring while the switch is busy from off. The one from on keeps the settings of its design token.
        std::optional<NRUKStatusViewSettings> busySettings{};
        std::optional<NRUKFontSettings> onFontSettings{};
        std::optional<NRUKFontSettings> offFontSettings{};
    };

    Style();

    /// Shows from the switch's next drawing on, which it does not ask for.
    void apply(const Look& look);

    /// Shows at once.
    void apply(const Content& content);

private:
    friend NRUKAnimatedToggleButton;

    NRUKStatefulSettings<NSColor> colorSettings_;
    NRUKCornerSettings cornerSettings_;
    NRUKStatefulBorder borderSettings_;
    Ref<NSColor> shadowColor_;
    NRUKStatefulSettings<NSColor> iconBackgroundColor_;
    Ref<NSColor> iconShadowColor_;
    NRUKStatusViewSettings onSettings_;
    NRUKStatusViewSettings offSettings_;
    NRUKStatusViewSettings offBusySettings_;
    NRUKStatusViewSettings onBusySettings_;
    NRUKFontSettings onFontSettings_;
    NRUKFontSettings offFontSettings_;
};

}  // namespace NuvriUIKit
