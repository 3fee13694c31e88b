/*
 * Moves the switch between its four states and merges changes into its style. Selecting, entering
 * a busy state and finishing one all go through setToggleState, which redraws, animates, speaks
 * and notifies only when the state really changes, but updates the layout either way. The side is
 * not stored apart from the state: isSelected derives it, so the other methods read it before they
 * set the next state.
 */
#include "NuvriUIKit/buttons/toggles/NRUKAnimatedToggleButton.h"

#include "NuvriUIKit/foundation/extensions/NRUKAccessibility.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "platform/core/NSCoder.h"

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKAnimatedToggleButton;
using enum NRUKAnimatedToggleState;

NRUKAnimatedToggleState restingOn(bool selected) {
    return selected ? on : off;
}

NRUKAnimatedToggleState busyFrom(bool selected) {
    return selected ? busyOn : busyOff;
}

}  // namespace

// The selection is decoded last, when both texts are in place. An absent key leaves its value
// alone.
void NRUKAnimatedToggleButton::initWithCoder(NSCoder& coder) {
    NRUKStatefulView::initWithCoder(coder);
    if (const auto text = coder.decodeString("onText"))
        setOnText(*text);
    if (const auto text = coder.decodeString("offText"))
        setOffText(*text);
    if (const auto selected = coder.decodeBool("isSelected"))
        setSelected(*selected, {.animated = false});
}

bool NRUKAnimatedToggleButton::isSelected() const {
    return toggleState_ == on || toggleState_ == busyOn;
}

void NRUKAnimatedToggleButton::setSelected(bool selected, Transition transition) {
    // setToggleState posts a notification, and a listener may drop the last other reference. This
    // one keeps the switch alive for the write below.
    const Ref keep = this;
    setToggleState(restingOn(selected), transition);
    // Set after the transition, so the first call still runs with the flag false.
    initializedState_ = true;
}

bool NRUKAnimatedToggleButton::isBusy() const {
    return toggleState_ == busyOn || toggleState_ == busyOff;
}

void NRUKAnimatedToggleButton::setBusy(bool busy, Transition transition) {
    setToggleState(busy ? busyFrom(isSelected()) : restingOn(isSelected()), transition);
}

void NRUKAnimatedToggleButton::finishBusy(bool success, Transition transition) {
    // Without a busy state there is no outcome to announce, so only the layout is brought up to
    // date.
    if (!isBusy())
        return updateLayout(transition);
    announce(success ? accAnnounceSuccess_ : accAnnounceFailure_);
    // From busyOff, success gives on and failure gives off; from busyOn, success gives off and
    // failure gives on.
    setToggleState(restingOn(success ? !isSelected() : isSelected()), transition);
}

void NRUKAnimatedToggleButton::performAction() {
    if (useBusyStates_)
        setToggleState(busyFrom(isSelected()), {.animated = true});
}

void NRUKAnimatedToggleButton::setToggleState(NRUKAnimatedToggleState state, Transition transition) {
    // The new state is in place before the calls below, so isBusy() already answers for it.
    if (std::exchange(toggleState_, state) != state) {
        setNeedsDisplay();
        if (transition.animated)
            animateKnobContent();
        if (isBusy())
            announce(accAnnounceBusy_);
        NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
    }
    updateLayout(transition);
}

void NRUKAnimatedToggleButton::announce(const std::optional<std::string>& words) {
    if (words)
        NRUKAccessibility::announce(*words, this);
}

NRUKAnimatedToggleButton::Style::Style()
    : colorSettings_(Tokens::colorSettings()), cornerSettings_(Tokens::cornerSettings()),
      borderSettings_(Tokens::borderSettings()), shadowColor_(Tokens::shadowColor()),
      iconBackgroundColor_(Tokens::iconBackgroundColor()), iconShadowColor_(Tokens::iconShadowColor()),
      onSettings_(Tokens::onSettings()), offSettings_(Tokens::offSettings()),
      offBusySettings_(Tokens::offBusySettings()), onBusySettings_(Tokens::onBusySettings()),
      onFontSettings_(Tokens::onFontSettings()), offFontSettings_(Tokens::offFontSettings()) {}

void NRUKAnimatedToggleButton::Style::apply(const Look& look) {
    colorSettings_ = look.colorSettings.value_or(colorSettings_);
    cornerSettings_ = look.cornerSettings.value_or(cornerSettings_);
    // A null colour counts as absent and keeps the old one, so a shadow is removed with a clear
    // colour.
    shadowColor_ = look.shadowColor ? look.shadowColor : shadowColor_;
    iconBackgroundColor_ = look.iconBackgroundColor.value_or(iconBackgroundColor_);
    iconShadowColor_ = look.iconShadowColor ? look.iconShadowColor : iconShadowColor_;
    borderSettings_ = look.borderSettings.value_or(borderSettings_);
}

void NRUKAnimatedToggleButton::Style::apply(const Content& content) {
    onSettings_ = content.onSettings.value_or(onSettings_);
    offSettings_ = content.offSettings.value_or(offSettings_);
    offBusySettings_ = content.busySettings.value_or(offBusySettings_);
    onFontSettings_ = content.onFontSettings.value_or(onFontSettings_);
    offFontSettings_ = content.offFontSettings.value_or(offFontSettings_);
    // Without an attached switch the new values are only stored.
    if (const Ref toggle = component())
        toggle->updateStyle();
}

}  // namespace NuvriUIKit
