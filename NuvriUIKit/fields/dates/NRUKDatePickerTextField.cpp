/*
 * Ties a typed date field to a calendar in a popover. Each opening builds a new calendar, gives it
 * the date of the text and names the field as its delegate; a pick comes back through that
 * delegate call, which closes the popover and writes the day into the text. Typed edits skip the
 * calendar, but both ways end in the same callback, with the date as the text field holds it.
 */
#include "NuvriUIKit/fields/dates/NRUKDatePickerTextField.h"

#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/fields/dates/internal/NRUKPopoverView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "platform/controls/NSPopover.h"
#include "platform/views/NSViewController.h"

namespace NuvriUIKit {

NRUKDatePickerTextField::NRUKDatePickerTextField(CGRect frame)
    : NRUKPickerTextField(frame),
      showCalendarButton_(make<NRUKImageButton>(WithVectorImage{.image = NRUKVectorImage::ic24Calendar(),
                                                                .style = Control::Style::plain,
                                                                .size = Control::Size::small,
                                                                .accessibilityId = {"btn.showCalendar"}})) {}

void NRUKDatePickerTextField::didConstruct() {
    NRUKPickerTextField::didConstruct();
    setupDateField();
}

void NRUKDatePickerTextField::setupDateField() {
    showCalendarButton_->setActionBlock(
        weakly(this, [](NRUKDatePickerTextField& self, NRUKStatefulView&) { self.showCalendar(); }));
    setupField(NSDatePicker::Element::yearMonthDay, &NRUKDatePickerTextField::dateChanged,
               NRUKStackContentWrapper::view(showCalendarButton_));
}

void NRUKDatePickerTextField::tintAccessory(const Ref<NSColor>& color) {
    if (auto* icon = showCalendarButton_->firstImageView())
        icon->style().apply(color);
}

bool NRUKDatePickerTextField::isCalendarOpen() const {
    return popover_ && popover_.get()->isShown();
}

void NRUKDatePickerTextField::showCalendar() {
    // A further click while the calendar is shown leaves it as it is, so there is one popover at a
    // time.
    if (isCalendarOpen())
        return;
    const auto calendar = make<NRUKDatePicker>();
    calendar->setDelegate(this);
    // This assignment already tells the delegate. The popover isn't shown yet, so
    // `datePickerDidPick` returns early, and merely opening the calendar is not reported as a
    // change.
    calendar->setSelectedDate(picker().dateValue());

    const auto controller = make<NSViewController>();
    controller->setView(make<NRUKPopoverView>());
    emplaceContentView(controller->view(), calendar);

    const auto popover = make<NSPopover>();
    popover->setContentViewController(controller);
    popover_ = popover;
    popover->show(showCalendarButton_->convertTo(showCalendarButton_->bounds(), this), *this, NSRectEdge::minY);
}

void NRUKDatePickerTextField::datePickerDidPick(NRUKDatePicker&, Date date) {
    if (!isCalendarOpen())
        return;
    // The callback belongs to the host and may drop its last reference to the field; this one
    // keeps the field alive until the return.
    const Ref keep = this;
    popover_.lock()->close();
    picker().setDateValue(date);
    selectedDateChangedCallback_(picker().dateValue());
}

void NRUKDatePickerTextField::dateChanged() {
    selectedDateChangedCallback_(picker().dateValue());
}

}  // namespace NuvriUIKit
