#pragma once

#include "NuvriUIKit/buttons/NRUKFieldComponentProtocol.h"
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "platform/controls/NSDatePicker.h"

#include <optional>

namespace NuvriUIKit {

/// What the date field and the time field have in common: a large field in which the user edits a date by its
/// segments, and a control at the trailing end that is enabled with the field and has the colour of its text.
class NRUKPickerTextField : public NRUKStackButton, public NRUKFieldComponentProtocol {
public:
    class Style;

    using DateCallback = Callback<void(Date)>;

    Style& style() const { return *fieldStyle_; }

    /// At first, the moment when the field was made. Setting it tells no callback.
    virtual Date dateValue() const { return picker_->dateValue(); }
    virtual void setDateValue(Date date) { picker_->setDateValue(date); }

    void setEnabled(bool enabled) override;
    void stateChanged(States state) override;

protected:
    explicit NRUKPickerTextField(CGRect frame);

    /// Gives the field its look and its content. `action` is sent to the field for each edit of the text.
    void setupField(NSDatePicker::ElementFlags elements, Selector action, const NRUKStackContentWrapper& accessory);

    /// Shows the font and the colour of an enabled or a disabled field. Other states change only the colour.
    virtual void updateFieldStyle();

    virtual void tintAccessory(const Ref<NSColor>& color) = 0;

    NSDatePicker& picker() const { return *picker_; }

private:
    void showTextColor(const Ref<NSColor>& color);

    Ref<NSDatePicker> picker_;
    Ref<NSControl> accessory_;
    Ref<Style> fieldStyle_;
};

class NRUKPickerTextField::Style final : public ComponentStyle<NRUKPickerTextField> {
public:
    /// What is absent stays as it is.
    struct Changes {
        std::optional<NRUKStatefulSettings<NRUKFontSettings>> fontSettings{};
        std::optional<NRUKCornerSettings> cornerSettings{};
        std::optional<NRUKStatefulBorder> borderSettings{};
        std::optional<Background> backgroundSettings{};
    };

    Style();

    void apply(const Changes& changes);

private:
    friend NRUKPickerTextField;

    NRUKStatefulSettings<NRUKFontSettings> fontSettings_;
    Background background_;
};

}  // namespace NuvriUIKit
