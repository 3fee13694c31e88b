/*
 * Ties the button's look to a window that a displayer opens and closes. `performAction` fetches
 * the view, bounds its width and hands it over, and a close comes back through
 * `menuWindowDidClose`. Whether the window is open is not stored here but asked of the displayer,
 * and both `state` and the arrow are worked out from the answer. So `stateChanged` has to follow
 * an opening or a closing, or the look would lag behind the window.
 */
#include "NuvriUIKit/menus/NRUKPopupButton.h"

#include "NuvriUIKit/buttons/NRUKAccessoriesArrowView.h"
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/windows/NRUKAttachedWindowDisplayer.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

constexpr CGSize arrowSize{12, 12};
constexpr NSTimeInterval turnDuration = 0.2;

}  // namespace

NRUKPopupButton::NRUKPopupButton(CGRect frame)
    : NRUKStackButton(frame), arrowView_(make<NRUKAccessoriesArrowView>()),
      menuDisplayer_(make<NRUKAttachedWindowDisplayer>()) {}

void NRUKPopupButton::didConstruct() {
    // Setup waits until construction is over, because a virtual call from the constructor would
    // not reach a subclass's `setupPopupButton`.
    NRUKStackButton::didConstruct();
    setupPopupButton();
}

void NRUKPopupButton::setupPopupButton() {
    applyTitledButtonStyle(Control::Style::secondary, Control::Size::medium);
    stackStyle().apply({.corner = NRUKStyleGuide::FieldComponent::corner()});
    stackStyle().apply({.contentSpacing = 0});
    applyFieldSize(Control::Size::large);
    insert(NRUKStackContentWrapper::view(arrowView_, arrowSize), InsertMode::append, NSStackView::Gravity::trailing);
    updateArrowAngle();

    menuDisplayer_->setSwallowClickEvent(false);
    menuDisplayer_->setWindowDidCloseCallback(weakly(this, &NRUKPopupButton::menuWindowDidClose));
}

bool NRUKPopupButton::isOpen() const {
    return menuDisplayer_->expanded();
}

void NRUKPopupButton::performAction() {
    // The host's callbacks may let go of the button, so it holds itself until the end.
    const Ref keep = this;
    const Ref view = popupViewCreator_();
    if (!view)
        return;
    menuOpenedCallback_();
    constrainWidth(*view);
    menuDisplayer_->openInAttachedWindow(view, *this, {.showBelow = scrollsDownwards_, .makeKey = true});
    stateChanged(state());
}

void NRUKPopupButton::constrainWidth(NSView& view) {
    // The host may hand out the same view again, on which the bounds of the last opening would
    // still be active.
    NSLayoutConstraint::deactivate(menuWidthConstraints_);
    const CGFloat minimum = menuWidth_.minimum.value_or(frame().width());
    // The minimum wins: with a minimum of 300, no maximum and a button 200 wide, both bounds
    // become 300, so they can be met together.
    const CGFloat maximum = std::max(menuWidth_.maximum.value_or(frame().width()), minimum);
    menuWidthConstraints_ = {view.widthAnchor().constraintGreaterThanOrEqualToConstant(minimum),
                             view.widthAnchor().constraintLessThanOrEqualToConstant(maximum)};
    NSLayoutConstraint::activate(menuWidthConstraints_);
}

void NRUKPopupButton::hideMenu() {
    menuDisplayer_->closeAttachedWindow();
}

void NRUKPopupButton::menuWindowDidClose(const NSEvent* event) {
    // Kept for `heeds`: a click on the button that closes the window also arrives at `mouseDown`,
    // where it would open the window again. A close without an event clears it.
    menuClosedEvent_ = event ? std::optional(*event) : std::nullopt;

    // For now the displayer still counts as open.
    NSRunLoop::main().async(weakly(this, [](NRUKPopupButton& self) {
        self.stateChanged(self.state());
        self.menuClosedCallback_();
    }));
}

NRUKPopupButton::States NRUKPopupButton::state() const {
    return isOpen() && isEnabled() ? States::pressed : storedState();
}

void NRUKPopupButton::stateChanged(States state) {
    NRUKStackButton::stateChanged(state);
    NRUKAnimate(turnDuration, [this] { updateArrowAngle(); });
}

void NRUKPopupButton::updateArrowAngle() {
    // The stored state turns the arrow as soon as the button is pressed, before a window is open.
    const bool pointsUp = isOpen() || storedState() == States::pressed;
    arrowView_->setRotation(pointsUp ? NRUKRotation::up() : NRUKRotation::down());
}

void NRUKPopupButton::mouseDown(const NSEvent& event) {
    if (heeds(event))
        NRUKStackButton::mouseDown(event);
}

bool NRUKPopupButton::resignFirstResponder() {
    hideMenu();
    return NRUKStackButton::resignFirstResponder();
}

void NRUKPopupButton::setAccessibilityExpanded(bool expanded) {
    if (expanded)
        accessibilityPerformPress();
    else
        hideMenu();
}

}  // namespace NuvriUIKit
