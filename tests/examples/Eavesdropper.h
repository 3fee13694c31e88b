#pragma once

#include "NuvriUIKit/buttons/steppers/NRUKStepper.h"
#include "NuvriUIKit/fields/text/NRUKNamedTextField.h"
#include "NuvriUIKit/fields/text/NRUKSearchTextField.h"

namespace Gallery {

using namespace NuvriUIKit;

/// Hears of the calls that controls make to their host, without taking the place of a page's own listeners.
class Eavesdropper final : public NSObject,
                           public NRUKStatefulViewDelegate,
                           public NRUKKeyFocusControllerDelegate,
                           public NSTextFieldDelegate,
                           public NRUKStepperDelegate,
                           public NRUKNamedTextFieldDelegate,
                           public NRUKNamedTextFieldSubmitDelegate,
                           public NRUKSearchTextFieldDelegate {
public:
    enum class Call { action, state, focus, change };

    explicit Eavesdropper(Callback<void(Call, NSView& sender)> report) : report_(std::move(report)) {}

    void listenTo(NSView& view);

private:
    template <class Control> void becomeDelegateOf(NSView& view);
    template <class Control, class Getter, class Setter> void join(NSView& view, Getter get, Setter set);

    void didAct(NSView& view) { report_(Call::action, view); }
    void didChange(NSView& view) { report_(Call::change, view); }

    void stateDidChange(NRUKStatefulViewStates, NRUKStatefulView& view) override { report_(Call::state, view); }
    void viewDidChangeFocus(NSView& view, bool) override { report_(Call::focus, view); }
    void controlTextDidBeginEditing(NSTextField& field) override { didChange(field); }
    void controlTextDidChange(NSTextField& field) override { didChange(field); }
    void controlTextDidEndEditing(NSTextField& field) override { didChange(field); }
    void stepperDidIncrease(NRUKStepper& stepper) override { didChange(stepper); }
    void stepperDidDecrease(NRUKStepper& stepper) override { didChange(stepper); }
    void namedTextFieldDidBeginEditing(NRUKNamedTextField& field) override { didChange(field); }
    void namedTextFieldDidEndEditing(NRUKNamedTextField& field) override { didChange(field); }
    void namedTextFieldDidChange(NRUKNamedTextField& field) override { didChange(field); }
    void namedTextFieldDidSubmit(NRUKNamedTextField& field) override { didChange(field); }
    void searchTextFieldDidBeginEditing(NRUKSearchTextField& field) override { didChange(field); }
    void searchTextFieldDidEndEditing(NRUKSearchTextField& field) override { didChange(field); }
    void searchTextFieldDidSubmit(NRUKSearchTextField& field) override { didChange(field); }

    Callback<void(Call, NSView&)> report_;
};

}  // namespace Gallery
