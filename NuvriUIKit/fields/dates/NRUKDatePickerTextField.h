#pragma once

#include "NuvriUIKit/fields/dates/NRUKDatePicker.h"
#include "NuvriUIKit/fields/dates/NRUKPickerTextField.h"

#include <utility>

namespace NuvriUIKit {

class NRUKImageButton;
class NSPopover;

/// A field for a day, which the user types, or picks from a calendar that opens below the field's button. Typing keeps
/// the time of day; a picked day comes as its first moment.
class NRUKDatePickerTextField : public NRUKPickerTextField, public NRUKDatePickerDelegate {
public:
    explicit NRUKDatePickerTextField(CGRect frame = {});

    /// Called after each change by the user.
    const DateCallback& selectedDateChangedCallback() const { return selectedDateChangedCallback_; }
    virtual void setSelectedDateChangedCallback(DateCallback callback) {
        selectedDateChangedCallback_ = std::move(callback);
    }

    /// Does nothing unless the field's calendar is open.
    void datePickerDidPick(NRUKDatePicker& calendar, Date date) override;

protected:
    void didConstruct() override;
    void tintAccessory(const Ref<NSColor>& color) override;

    virtual void setupDateField();
    virtual void dateChanged();

private:
    bool isCalendarOpen() const;
    void showCalendar();

    Ref<NRUKImageButton> showCalendarButton_;
    Weak<NSPopover> popover_;
    DateCallback selectedDateChangedCallback_;
};

}  // namespace NuvriUIKit
