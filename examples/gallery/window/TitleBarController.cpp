/*
 * Runs the title bar: the name on one side, and two boxes for dark appearance and right-to-left
 * layout. The application's own state is the source of truth, and the boxes are set from it at
 * load and after each change of appearance. A new direction is also passed on to the owner, since
 * it takes effect only in controls made afterwards.
 */
#include "examples/gallery/window/TitleBarController.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/theme/NRUKAppAppearanceObserver.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/views/NSApplication.h"

namespace Gallery {
namespace {

void setOn(NRUKCheckBox& box, bool on) {
    box.setSelectionState(on ? NRUKCheckBox::SelectionState::on : NRUKCheckBox::SelectionState::off);
}

}  // namespace

Wordmark::Wordmark() {
    const auto letter = text("N", TextStyle::heading, NRUKTheme::onAccent());
    // The letter is decoration, and the full name beside it is what should be read aloud.
    letter->setAccessibilityElement(false);
    const View badge = sized(make<Box>(Box::Look{.fill = nruk::accent(), .radius = 9}), {32, 32});
    emplaceContentViewPinningAnchors(*badge, letter, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY});
    emplaceContentView(*this, row({badge, text("NuvriUIKit", TextStyle::strong), text("Gallery")}, 10));
}

// Has to deliver both boxes before viewDidLoad(), which dereferences them.
void TitleBarController::connectOutlet(std::string_view identifier, Ref<NSObject> object) {
    if (identifier == "bar")
        as<Box>(object)->setLook({.fill = nruk::surface()});
    else if (identifier == "dark")
        dark_ = as<NRUKCheckBox>(object);
    else if (identifier == "rightToLeft")
        rightToLeft_ = as<NRUKCheckBox>(object);
}

void TitleBarController::viewDidLoad() {
    const auto connect = [this](NRUKCheckBox& box, std::string_view title, Selector action) {
        box.addTitle(title);
        box.setTarget(this);
        box.setAction(std::move(action));
    };
    connect(*dark_, "Dark", &TitleBarController::toggleDark);
    connect(*rightToLeft_, "Right to left", &TitleBarController::toggleRightToLeft);

    // The desktop may change the appearance too.
    appearanceObservation_ = NotificationCenter::default_().addObserver(
        appAppearanceChanged, nullptr,
        weakly(this, [](TitleBarController& self, const NSNotification&) { self.updateSwitches(); }));
    // The observer reports only later changes, so the boxes need this first reading.
    updateSwitches();
}

void TitleBarController::updateSwitches() {
    setOn(*dark_, isDarkMode());
    setOn(*rightToLeft_, isInterfaceRightToLeft());
}

void TitleBarController::toggleDark() {
    // Starts from the appearance in force, not from the box. The observer then brings the box into
    // line.
    NSApplication::shared().setAppearance(isDarkMode() ? NSAppearance::aqua : NSAppearance::darkAqua);
}

void TitleBarController::toggleRightToLeft() {
    using enum NSUserInterfaceLayoutDirection;
    // The direction must be set before the callback, because the page that it rebuilds reads the
    // direction while its controls are made.
    NSApplication::shared().setUserInterfaceLayoutDirection(isInterfaceRightToLeft() ? leftToRight : rightToLeft);
    directionDidChange();
}

}  // namespace Gallery
