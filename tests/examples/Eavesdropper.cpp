#include "tests/examples/Eavesdropper.h"

#include "NuvriUIKit/buttons/selection/SelectionView.h"
#include "NuvriUIKit/buttons/steppers/NRUKOptionSelectorWithStepper.h"
#include "NuvriUIKit/fields/dates/NRUKDatePickerTextField.h"
#include "NuvriUIKit/fields/dates/NRUKTimePickerTextField.h"
#include "NuvriUIKit/menus/NRUKDropdownMenu.h"
#include "platform/controls/scroll/NSScroller.h"

namespace Gallery {

template <class Control> void Eavesdropper::becomeDelegateOf(NSView& view) {
    if (auto* control = as<Control>(&view); control && !control->delegate())
        control->setDelegate(this);
}

// Follows the callback that is there, which may already have freed the control.
template <class Control, class Getter, class Setter> void Eavesdropper::join(NSView& view, Getter get, Setter set) {
    auto* control = as<Control>(&view);
    if (!control)
        return;
    (control->*set)([first = (control->*get)(), self = Weak(this), sender = Weak(&view)](auto&&... arguments) {
        first(arguments...);
        if (self && sender)
            self.get()->didChange(*sender.get());
    });
}

void Eavesdropper::listenTo(NSView& view) {
    if (auto* control = as<NSControl>(&view); control && !control->action() && !as<NSScroller>(control)) {
        control->setTarget(this);
        control->setAction(&Eavesdropper::didAct);
    }
    if (auto* stateful = as<NRUKStatefulView>(&view))
        stateful->delegates().add(this);
    if (auto* focusable = as<NRUKKeyFocusable>(&view); focusable && !focusable->focus().delegate())
        focusable->focus().setDelegate(this);
    if (auto* field = as<NRUKNamedTextField>(&view); field && !field->submitDelegate())
        field->setSubmitDelegate(this);

    becomeDelegateOf<NSTextField>(view);
    becomeDelegateOf<NRUKStepper>(view);
    becomeDelegateOf<NRUKNamedTextField>(view);
    becomeDelegateOf<NRUKSearchTextField>(view);

    using Popup = NRUKPopupButton;
    using Dropdown = NRUKDropdownMenu;
    using Selection = NRUKSelectionView;
    using Options = NRUKOptionSelectorWithStepper;
    using Day = NRUKDatePickerTextField;
    using Time = NRUKTimePickerTextField;
    join<Popup>(view, &Popup::menuOpenedCallback, &Popup::setMenuOpenedCallback);
    join<Popup>(view, &Popup::menuClosedCallback, &Popup::setMenuClosedCallback);
    join<Dropdown>(view, &Dropdown::selectedItemChangedCallback, &Dropdown::setSelectedItemChangedCallback);
    join<Selection>(view, &Selection::selectedItemChangedCallback, &Selection::setSelectedItemChangedCallback);
    join<Options>(view, &Options::selectedOptionChangedCallback, &Options::setSelectedOptionChangedCallback);
    join<Day>(view, &Day::selectedDateChangedCallback, &Day::setSelectedDateChangedCallback);
    join<Time>(view, &Time::selectedTimeChangedCallback, &Time::setSelectedTimeChangedCallback);
}

}  // namespace Gallery
