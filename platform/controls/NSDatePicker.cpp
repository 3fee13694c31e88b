/*
 * Draws and edits a date as one line of text split into segments, while a DateEditor holds the
 * date, the text and the selection. Clicks, keys and the loss of focus change the editor inside
 * edit(), which compares it before and after, then redraws, tells accessibility and sends the
 * action. The setters go around edit(), so a date set by the program sends no action. Geometry
 * comes from a Line that is laid out afresh for each use.
 */
#include "platform/controls/NSDatePicker.h"

#include "platform/controls/internal/DateEditor.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/text/TextLayout.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace NuvriUIKit {
namespace {

using Modifier = NSEvent::Modifier;

constexpr CGSize borderlessPadding{2, 0};
constexpr CGSize borderedPadding{5, 3};
constexpr CGFloat borderRadius = 4;
constexpr CGFloat highlightRadius = 3;
constexpr CGFloat highlightOutset = 1;

std::string templateOf(NSDatePicker::ElementFlags elements) {
    using enum NSDatePicker::Element;
    return std::string(elements.contains(yearMonthDay) ? "yyyyMMdd" : "") +
           (elements.contains(hourMinute) ? "jmm" : "");
}

bool isShiftTab(const NSEvent* event) {
    return event && event->keyCode == KeyCode::tab && event->modifierFlags.contains(Modifier::shift);
}

}  // namespace

/// The picker's text, laid out at its leading edge and centred vertically.
class NSDatePicker::Line {
public:
    explicit Line(const NSDatePicker& picker)
        : editor_(*picker.editor_), layout_(styledText(picker), {.isSingleLine = true}) {
        const CGRect room = picker.bounds().insetBy(picker.padding().width, 0);
        const CGRect used = layout_.usedRect();
        // The used rectangle's own offset is taken off, so that the text itself meets the padding.
        // In bounds 100 wide with a padding of 5, text that reaches from 0 to 60 starts at 5, or
        // at 95 - 60 = 35 from right to left.
        origin_.x = isInterfaceRightToLeft() ? room.maxX() - used.maxX() : room.minX() - used.minX();
        origin_.y = std::floor((picker.bounds().height() - used.height()) / 2);
    }

    CGFloat height() const { return layout_.usedRect().height(); }
    CGFloat ascent() const { return layout_.lines().front().baseline; }

    CGRect rectOfSegment(std::size_t index) const {
        return layout_.boundingRect(editor_.segments()[index].range).offsetBy(origin_.x, origin_.y);
    }

    /// The segment with the least finite distance.
    template <class Distance> std::optional<std::size_t> nearestSegment(Distance distanceOf) const {
        std::optional<std::size_t> nearest;
        // Starting at infinity with a strict comparison means that a segment at distance INFINITY
        // is never chosen, and that the first of several equal ones wins.
        CGFloat least = INFINITY;
        for (std::size_t index = 0; index < editor_.segments().size(); ++index) {
            if (const CGFloat distance = distanceOf(rectOfSegment(index)); distance < least) {
                nearest = index;
                least = distance;
            }
        }
        return nearest;
    }

    void draw(CGContext& context) const { layout_.draw(context, origin_); }

private:
    static NSAttributedString styledText(const NSDatePicker& picker) {
        Ref<NSColor> color = picker.textColor_;
        if (!color)
            color = picker.isEnabled() ? NSColor::textColor() : NSColor::disabledControlTextColor();

        // Digits have no direction of their own, and the application's may not be the one that the locale writes in.
        using enum NSWritingDirection;
        const NSParagraphStyle style{.baseWritingDirection =
                                         picker.editor_->locale().isRightToLeft() ? rightToLeft : leftToRight};
        return NSAttributedString(picker.editor_->text(),
                                  {.font = picker.font_, .foregroundColor = color, .paragraphStyle = style});
    }

    // The live editor stands beside a layout of its text at construction. Once the text changes,
    // the segment ranges no longer fit the layout, so a Line must not be kept across an edit.
    const DateEditor& editor_;
    TextLayout layout_;
    CGPoint origin_;
};

NSDatePicker::NSDatePicker(CGRect frame) : NSControl(frame), editor_(std::make_unique<DateEditor>()) {
    editor_->setFields(templateOf(elements_));
    editor_->setDate(Date::now());
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::textField);
    setContentHuggingPriority(NSLayoutPriorities::defaultHigh, NSLayoutOrientation::vertical);
}

NSDatePicker::~NSDatePicker() = default;

Date NSDatePicker::dateValue() const {
    return editor_->date();
}

void NSDatePicker::setDateValue(Date date) {
    const std::string oldText = editor_->text();
    editor_->setDate(date);
    textMayHaveChanged(oldText);
}

void NSDatePicker::setDatePickerElements(ElementFlags elements) {
    if (std::exchange(elements_, elements) == elements)
        return;
    const std::string oldText = editor_->text();
    editor_->setFields(templateOf(elements));
    sizeDidChange();
    textMayHaveChanged(oldText);
}

std::string NSDatePicker::stringValue() const {
    return editor_->text();
}

void NSDatePicker::setFont(Ref<NSFont> font) {
    font_ = std::move(font);
    sizeDidChange();
}

void NSDatePicker::setTextColor(Ref<NSColor> color) {
    textColor_ = std::move(color);
    setNeedsDisplay();
}

void NSDatePicker::setBordered(bool bordered) {
    isBordered_ = bordered;
    sizeDidChange();
}

void NSDatePicker::setDrawsBackground(bool draws) {
    drawsBackground_ = draws;
    setNeedsDisplay();
}

void NSDatePicker::setEnabled(bool enabled) {
    NSControl::setEnabled(enabled);
    // Typing is cancelled before the focus is given up. Otherwise resignFirstResponder() would
    // finish the pending input and could send the action for a picker that has just been disabled.
    if (enabled || !window() || window()->firstResponder() != this)
        return;
    editor_->cancelTyping();
    window()->makeFirstResponder(nullptr);
}

// Wide enough for any date, so that nothing around the picker moves while the user types.
CGSize NSDatePicker::intrinsicContentSize() const {
    const auto widthOf = [this](const std::string& text) {
        return NSAttributedString(text, {.font = font_}).size().width;
    };
    // The widest digit of this font is found first, then the widest of the texts filled with it,
    // so the width depends on the font and the format and not on the date shown.
    const std::string widestDigit = std::ranges::max(editor_->digits(), {}, widthOf);
    const std::string widestText = std::ranges::max(editor_->textsFilledWith(widestDigit), {}, widthOf);
    return {std::ceil(widthOf(widestText)) + 2 * padding().width, Line(*this).height() + 2 * padding().height};
}

CGFloat NSDatePicker::firstBaselineOffsetFromTop() const {
    return padding().height + Line(*this).ascent();
}

CGFloat NSDatePicker::lastBaselineOffsetFromBottom() const {
    const Line line(*this);
    return padding().height + line.height() - line.ascent();
}

void NSDatePicker::draw(const CGRect&) {
    CGContext* context = NSGraphicsContext::currentCGContext();
    if (!context)
        return;
    if (drawsBackground_) {
        NSColor::textBackgroundColor()->setFill();
        context->fill(CGPath::roundedRect(bounds(), isBordered_ ? borderRadius : 0));
    }
    if (isBordered_) {
        NSColor::separatorColor()->setStroke();
        // A stroke straddles its path, so the inset of half a point keeps a line one point wide
        // inside the bounds. The radius shrinks by the same half, to 3.5, and the corners stay
        // concentric with the background's.
        context->stroke(CGPath::roundedRect(bounds().insetBy(0.5, 0.5), borderRadius - 0.5));
    }

    const Line line(*this);
    if (isEditing()) {
        const CGRect highlight = line.rectOfSegment(editor_->selection()).insetBy(-highlightOutset, 0);
        NSColor::selectedTextBackgroundColor()->setFill();
        context->fill(CGPath::roundedRect(highlight, highlightRadius));
    }
    line.draw(*context);
}

// Without segments there is nothing to select, so the picker refuses the focus. isEditing() builds
// on this, and code that looks up the selected segment after asking it can count on a list that is
// not empty.
bool NSDatePicker::acceptsFirstResponder() const {
    return isEnabled() && !editor_->segments().empty();
}

bool NSDatePicker::becomeFirstResponder() {
    if (!acceptsFirstResponder())
        return false;
    // Shift-Tab comes in from the end: of five segments it selects index 4. The check above keeps
    // size() - 1 from wrapping round on an empty list.
    editor_->select(isShiftTab(NSApplication::shared().currentEvent()) ? editor_->segments().size() - 1 : 0);
    setNeedsDisplay();
    return true;
}

bool NSDatePicker::resignFirstResponder() {
    // The highlight must go even if finishing changes no text. Finishing runs inside edit(), so
    // input still pending can change the date and send the action as the focus leaves.
    setNeedsDisplay();
    edit([this] { editor_->finishEditing(); });
    return true;
}

void NSDatePicker::mouseDown(const NSEvent& event) {
    if (!isEditing())
        return NSControl::mouseDown(event);
    const CGFloat x = convertFrom(event.locationInWindow, nullptr).x;
    // Negative inside a segment and positive outside, so the segment under the pointer wins and a
    // click beyond the text takes the closest. For one from 20 to 40, x = 30 gives -10 and x = 45
    // gives 5.
    const auto distance = [x](const CGRect& rect) { return std::max(rect.minX() - x, x - rect.maxX()); };
    edit([&] { editor_->select(Line(*this).nearestSegment(distance).value_or(0)); });
}

// The rest of a click that chose a segment is not for the views around the picker either.
void NSDatePicker::mouseDragged(const NSEvent& event) {
    if (!isEditing())
        NSControl::mouseDragged(event);
}

void NSDatePicker::mouseUp(const NSEvent& event) {
    if (!isEditing())
        NSControl::mouseUp(event);
}

void NSDatePicker::keyDown(const NSEvent& event) {
    const bool isShortcut = event.modifierFlags.intersects({Modifier::control, Modifier::option, Modifier::command});
    bool isHandled = false;
    if (isEditing() && !isShortcut)
        edit([&] { isHandled = handleKey(event); });
    if (!isHandled)
        NSControl::keyDown(event);
}

NSAccessibilityValue NSDatePicker::accessibilityValue() const {
    return editor_->text();
}

std::optional<NSAccessibilityElement::TextSelection> NSDatePicker::accessibilityTextSelection() const {
    if (!isEditing())
        return {};
    const NSRange range = editor_->segments()[editor_->selection()].range;
    return TextSelection{range.location, range.end()};
}

bool NSDatePicker::isEditing() const {
    return acceptsFirstResponder() && window() && window()->firstResponder() == this;
}

CGSize NSDatePicker::padding() const {
    return isBordered_ ? borderedPadding : borderlessPadding;
}

// Returns whether the key is used up; keyDown() passes the others on. Tab, Escape and typed
// characters report what the editor made of them, which is how a Tab that finds no neighbour can
// leave the picker. Return finishes the editing and still travels on.
bool NSDatePicker::handleKey(const NSEvent& event) {
    switch (event.keyCode) {
    case KeyCode::tab: return editor_->selectNeighbour(isShiftTab(&event) ? -1 : 1);
    case KeyCode::leftArrow:
    case KeyCode::rightArrow: editor_->select(segmentBeside(event.keyCode == KeyCode::leftArrow ? -1 : 1)); return true;
    case KeyCode::downArrow:
    case KeyCode::upArrow: editor_->step(event.keyCode == KeyCode::downArrow ? -1 : 1); return true;
    case KeyCode::backspace: editor_->deleteBackward(); return true;
    case KeyCode::escape: return editor_->cancelTyping();
    case KeyCode::return_:
    case KeyCode::keypadEnter: editor_->finishEditing(); return false;
    default: return editor_->type(event.characters);
    }
}

// On screen, where a right-to-left locale's segments stand in another order than they are read in.
std::size_t NSDatePicker::segmentBeside(int direction) const {
    const Line line(*this);
    const CGFloat start = line.rectOfSegment(editor_->selection()).midX();
    // Segments that are not ahead get INFINITY and drop out. With centres at 10, 30 and 60 and the
    // selection at 30, going left gives 20, INFINITY and INFINITY, hence index 0. At the end of
    // the line nothing is finite, and the selection stays.
    const auto distanceAhead = [&](const CGRect& rect) {
        const CGFloat distance = (rect.midX() - start) * direction;
        return distance > 0 ? distance : INFINITY;
    };
    return line.nearestSegment(distanceAhead).value_or(editor_->selection());
}

void NSDatePicker::edit(const Callback<void()>& change) {
    // The state is taken before the change and compared after it, so a change that ends where it
    // began reports nothing. The action goes last, when the redraw and the notifications are done
    // and the old values are no longer needed.
    const Date oldDate = editor_->date();
    const std::string oldText = editor_->text();
    const std::size_t oldSelection = editor_->selection();
    change();
    textMayHaveChanged(oldText);
    if (editor_->selection() != oldSelection) {
        setNeedsDisplay();
        NSAccessibility::post(this, NSAccessibilityNotification::selectedTextChanged);
        NSAccessibility::post(this, NSAccessibilityNotification::announcementRequested, editor_->describeSelection());
    }
    if (editor_->date() != oldDate)
        sendAction();
}

void NSDatePicker::textMayHaveChanged(const std::string& oldText) {
    // Texts are compared and not dates, because a date can change in a part that is not shown, and
    // then there is nothing to redraw or announce.
    if (editor_->text() == oldText)
        return;
    setNeedsDisplay();
    if (window())
        NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
}

void NSDatePicker::sizeDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

}  // namespace NuvriUIKit
