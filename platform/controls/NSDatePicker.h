#pragma once

#include "platform/controls/NSControl.h"
#include "platform/core/dates/Date.h"

#include <memory>
#include <optional>
#include <string>

namespace NuvriUIKit {

class DateEditor;
class NSColor;
class NSFont;

/// Edits one date as a line of text, in the locale and the time zone that were current when it was made. The user picks
/// a segment with a click, Tab or the arrows, and changes it with digits, Up and Down. The date is always a possible
/// one, and what is not shown of it stays as it was. The action is sent for the user's changes only.
class NSDatePicker : public NSControl {
public:
    enum class Element : std::uint8_t { yearMonthDay = 1, hourMinute = 2 };
    using ElementFlags = OptionSet<Element>;

    /// Starts at the present moment, showing all elements within a border and on a background.
    explicit NSDatePicker(CGRect frame = {});

    /// A date is kept within the years 1 to 9999, and one that is not finite is ignored.
    Date dateValue() const;
    void setDateValue(Date date);

    ElementFlags datePickerElements() const { return elements_; }
    void setDatePickerElements(ElementFlags elements);

    /// The text as it is shown.
    std::string stringValue() const;

    /// None stands for the system's font and colour.
    const Ref<NSFont>& font() const { return font_; }
    void setFont(Ref<NSFont> font);
    const Ref<NSColor>& textColor() const { return textColor_; }
    void setTextColor(Ref<NSColor> color);

    bool isBordered() const { return isBordered_; }
    void setBordered(bool bordered);
    bool drawsBackground() const { return drawsBackground_; }
    void setDrawsBackground(bool draws);

    void setEnabled(bool enabled) override;

    bool isFlipped() const override { return true; }
    CGSize intrinsicContentSize() const override;
    CGFloat firstBaselineOffsetFromTop() const override;
    CGFloat lastBaselineOffsetFromBottom() const override;
    void draw(const CGRect& dirtyRect) override;

    bool acceptsFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;

    NSAccessibilityValue accessibilityValue() const override;
    std::optional<TextSelection> accessibilityTextSelection() const override;

protected:
    ~NSDatePicker() override;

private:
    class Line;

    bool isEditing() const;
    CGSize padding() const;
    bool handleKey(const NSEvent& event);
    std::size_t segmentBeside(int direction) const;
    void edit(const Callback<void()>& change);
    void textMayHaveChanged(const std::string& oldText);
    void sizeDidChange();

    std::unique_ptr<DateEditor> editor_;
    Ref<NSFont> font_;
    Ref<NSColor> textColor_;
    ElementFlags elements_ = {Element::yearMonthDay, Element::hourMinute};
    bool isBordered_ = true;
    bool drawsBackground_ = true;
};

}  // namespace NuvriUIKit
