/*
 * Makes a label act as a link that recolours with the pointer and reports clicks. Mouse events set
 * the colour and choose the callback, while Space and an accessibility press go through
 * performUserAction. With a double-click callback set, a first release only starts a timer, which
 * a second press cancels; postponedClicks_ and isClickHeld_ carry that state from one event to the
 * next.
 */
#include "NuvriUIKit/fields/text/NRUKStatefullTextField.h"

#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/views/events/NSEvent.h"

namespace NuvriUIKit {
namespace {

using States = NRUKStatefulViewStates;

}  // namespace

NRUKStatefullTextField::Style::Style() : fontSettings_(NRUKStyleGuide::NRUKStatefullTextField::fontSettings()) {}

// The settings are kept even without a component. With one, `state` picks the font first, and
// applyStyle then sets the colour for the pointer's position.
void NRUKStatefullTextField::Style::apply(NRUKStatefulSettings<NRUKFontSettings> fontSettings, States state) {
    fontSettings_ = std::move(fontSettings);
    if (const Ref field = component()) {
        NuvriUIKit::applyStyle(*field, fontSettings_[state]);
        field->applyStyle(isPointerInside(*field));
    }
}

NRUKStatefullTextField::NRUKStatefullTextField(CGRect frame) : NRUKFocusableControl(frame) {
    style_->setComponent(this);
}

// setup is virtual, so it is called from here: during the constructor an override would not be
// reached.
void NRUKStatefullTextField::didConstruct() {
    NRUKFocusableControl::didConstruct();
    setup();
}

void NRUKStatefullTextField::initWithCoder(NSCoder& coder) {
    NRUKFocusableControl::initWithCoder(coder);
    makeInert();
}

void NRUKStatefullTextField::setup() {
    makeInert();
    NuvriUIKit::applyStyle(*this, style_->fontSettings_.normal());
    updateTrackingAreas();
}

void NRUKStatefullTextField::makeInert() {
    setupAsLabel(*this);
    setAccessibilityRole(NSAccessibilityRole::button);
}

void NRUKStatefullTextField::setStringValue(std::string_view text) {
    NRUKFocusableControl::setStringValue(text);
    setAccessibilityTitle(stringValue());
    NSAccessibility::post(this, NSAccessibilityNotification::titleChanged);
}

void NRUKStatefullTextField::showColor(States state) {
    setTextColor(style_->fontSettings_[state].color);
}

void NRUKStatefullTextField::applyStyle(bool hovered) {
    showColor(hovered ? States::hover : States::normal);
    if (!underlineOnHover_)
        return;
    NSAttributedString text = attributedStringValue();
    text.addAttributes({.underlineStyle = hovered ? NSUnderlineStyle::single : NSUnderlineStyle::none});
    setAttributedStringValue(text);
}

void NRUKStatefullTextField::updateTrackingAreas() {
    using enum NSTrackingArea::Option;
    trackBounds(*this, {mouseEnteredAndExited, activeAlways});
    // A change of bounds can put the pointer inside or outside without an event, so the look is
    // worked out afresh.
    applyStyle(isPointerInside(*this));
}

void NRUKStatefullTextField::mouseDown(const NSEvent& event) {
    showColor(States::pressed);

    // The second release may come later than the first click is due. It decides whether that was a click of its own.
    if (doubleClickCallback_ && event.clickCount == 2)
        isClickHeld_ = cancelPostponedClicks();
}

void NRUKStatefullTextField::mouseUp(const NSEvent& event) {
    // With a double-click callback, release 1 postpones a click, and press 2 cancels it and sets
    // the flag. Release 2 inside then calls only doubleClickCallback_; outside, the held first
    // click is reported after all.
    const bool wasClickHeld = std::exchange(isClickHeld_, false);
    if (!isPointerInside(*this)) {
        showColor(States::normal);
        if (wasClickHeld)
            handleClick();
        return;
    }

    showColor(States::hover);
    if (!doubleClickCallback_)
        handleClick();
    else if (event.clickCount == 1)
        postponeClick();
    else if (event.clickCount == 2)
        doubleClickCallback_(*this);
}

// The timer owns the field, so that a click still counts when the field is taken away in the meantime.
void NRUKStatefullTextField::postponeClick() {
    // Timers that are gone leave null weak references, which would otherwise pile up.
    std::erase(postponedClicks_, nullptr);
    postponedClicks_.emplace_back(
        NSTimer::scheduled({.interval = NSEvent::doubleClickInterval}, [field = Ref(this)] { field->handleClick(); }));
}

bool NRUKStatefullTextField::cancelPostponedClicks() {
    bool wasPending = false;
    // Takes the whole list and does not stop at the first hit, since every pending timer has to be
    // invalidated.
    for (const auto& click : std::exchange(postponedClicks_, {})) {
        if (const Ref timer = click.lock(); timer && timer->isValid()) {
            timer->invalidate();
            wasPending = true;
        }
    }
    return wasPending;
}

void NRUKStatefullTextField::handleClick() {
    // The callback may drop the last other reference to the field, so this one lasts until it
    // returns.
    const Ref keep = this;
    clickCallback_(*this);
}

void NRUKStatefullTextField::keyDown(const NSEvent& event) {
    if (event.keyCode == KeyCode::space)
        performUserAction();
    else
        NRUKFocusableControl::keyDown(event);
}

bool NRUKStatefullTextField::accessibilityPerformPress() {
    performUserAction();
    return true;
}

}  // namespace NuvriUIKit
