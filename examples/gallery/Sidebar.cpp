/*
 * Draws the sidebar: a wordmark, a radio button for each page, and two check boxes at the bottom
 * for the appearance and the layout direction. A `SidebarItem` runs its action when pressed but
 * does not switch itself on. Its state comes back from outside: `setPage` marks the present page,
 * and `updateLayer` reads both settings from the application, so the check boxes also follow
 * changes made elsewhere.
 */
#include "examples/gallery/Sidebar.h"

#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/controls/NSImageView.h"
#include "platform/graphics/NSBezierPath.h"
#include "platform/views/NSApplication.h"
#include "platform/views/events/NSTrackingArea.h"

namespace Gallery {
namespace {

constexpr CGFloat margin = 12;
constexpr CGFloat itemRadius = 8;

bool isRightToLeft() {
    return NSApplication::shared().userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
}

View wordmark() {
    const auto letter = text("N", TextStyle::heading, NRUKTheme::onAccent());
    const View badge = sized(make<Box>(Box::Look{.fill = nruk::accent(), .radius = 9}), {34, 34});
    // The empty size adds no width or height; the call readies the letter for the centring
    // constraints below.
    badge->addSubview(sized(letter, {}));
    // Keeps a screen reader from reading a lone "N" before the full name beside it.
    letter->setAccessibilityElement(false);
    NSLayoutConstraint::activate({
        letter->centerXAnchor().constraintEqualTo(badge->centerXAnchor()),
        letter->centerYAnchor().constraintEqualTo(badge->centerYAnchor()),
    });
    const View names = column({text("NuvriUIKit", TextStyle::strong), text("Gallery", TextStyle::caption)}, 0);
    return wrap(make<NSView>(), row({badge, names}, 10), {.top = 12, .left = margin, .bottom = 20});
}

}  // namespace

/// A line of the sidebar that is on or off: a page as a radio button, or a setting as a check box.
class SidebarItem final : public Box {
public:
    SidebarItem(std::string_view title, NSAccessibilityRole role, Callback<void()> action)
        : title_(text(title)), action_(std::move(action)) {
        using Option = NSTrackingArea::Option;
        Views content{title_};
        // `mark_` is set here for a check box and stays null for a page, which is how
        // `updateStyle` tells the two apart. That call therefore has to come after this step.
        if (role == NSAccessibilityRole::checkBox)
            content.insert(content.begin(), mark_ = make<NSImageView>());
        wrap(fullWidth(this), row(content, 10), {9, margin, 9, margin});
        // With `inVisibleRect` the area follows the visible part of the view, and the empty
        // rectangle is not used.
        addTrackingArea(
            make<NSTrackingArea>(CGRect{}, NSTrackingArea::Options{Option::mouseEnteredAndExited, Option::activeAlways,
                                                                   Option::inVisibleRect}));
        setAccessibilityElement(true);
        setAccessibilityRole(role);
        setAccessibilityTitle(std::string(title));
        // The line counts as one element that carries the title itself, so the label inside is not
        // offered a second time.
        setAccessibilityChildren({});
        updateStyle();
    }

    void setOn(bool on) {
        // `Sidebar::updateLayer` calls this on each run, so an unchanged state must not cause
        // another redraw.
        if (std::exchange(isOn_, on) != on)
            updateStyle();
    }

    // A click on the title or the mark goes to the line itself, so its whole area acts as one
    // button.
    NSView* hitTest(CGPoint point) override { return Box::hitTest(point) ? this : nullptr; }
    // A click in an inactive window acts at once, instead of merely bringing the window forward.
    bool acceptsFirstMouse(const NSEvent&) const override { return true; }
    void mouseEntered(const NSEvent&) override { setHovered(true); }
    void mouseExited(const NSEvent&) override { setHovered(false); }
    void mouseDown(const NSEvent&) override { action_(); }

    bool acceptsFirstResponder() const override { return true; }
    CGRect focusRingMaskBounds() const override { return bounds(); }
    void drawFocusRingMask() override { NSBezierPath(CGPath::roundedRect(bounds(), itemRadius)).fill(); }

    void keyDown(const NSEvent& event) override {
        // Space and Return do what a click does; other keys go on to the base class, so they are
        // not swallowed.
        if (event.keyCode == KeyCode::space || event.keyCode == KeyCode::return_)
            action_();
        else
            Box::keyDown(event);
    }

    NSAccessibilityValue accessibilityValue() const override { return isOn_; }

    bool accessibilityPerformPress() override {
        action_();
        return true;
    }

private:
    void setHovered(bool hovered) {
        isHovered_ = hovered;
        updateStyle();
    }

    void updateStyle() {
        // A page that is on gets the highlight, which also wins over hovering. A check box shows
        // its state in the mark, so its fill tells just whether the pointer is over it. A null
        // fill is drawn clear.
        const bool isCurrentPage = isOn_ && !mark_;
        const Ref<NSColor> resting = isHovered_ ? nruk::surfaceStateA() : nullptr;
        setLook({.fill = isCurrentPage ? nruk::highlightAccent() : resting, .radius = itemRadius});
        title_->setTextColor(isCurrentPage ? nruk::accentHighContrast() : NRUKTheme::onSurface());
        if (!mark_)
            return;
        const auto checked = NRUKVectorImage::ic18ControlsCheckboxChecked();
        const auto unchecked = NRUKVectorImage::ic18ControlsCheckboxUnchecked();
        mark_->setImage(vectorImage(isOn_ ? *checked->withColors({nruk::accent(), NRUKTheme::onAccent()})
                                          : *unchecked->withColor(NRUKTheme::onSurfaceDisabled())));
    }

    Ref<NSTextField> title_;
    Ref<NSImageView> mark_;
    Callback<void()> action_;
    bool isOn_ = false;
    bool isHovered_ = false;
};

Sidebar::Sidebar(Callback<void(const Page&)> show)
    : show_(std::move(show)),
      dark_(make<SidebarItem>("Dark", NSAccessibilityRole::checkBox, weakly(this, &Sidebar::toggleDark))),
      rightToLeft_(make<SidebarItem>("Right to left", NSAccessibilityRole::checkBox,
                                     weakly(this, &Sidebar::toggleRightToLeft))) {
    setLook({.fill = nruk::surface()});
    Views list{wordmark()};
    for (const Page& page : pages()) {
        // The item keeps its own copy of the callback and a reference to the page, which stays
        // valid because the table behind `pages` is static. Items are added in the order of that
        // table, and `setPage` relies on equal indexes.
        items_.push_back(
            make<SidebarItem>(page.title, NSAccessibilityRole::radioButton, [show = show_, &page] { show(page); }));
        list.push_back(items_.back());
    }
    const View top = column(list, 2);
    // Both margins come off the sidebar's width: 220 - 24 = 196.
    const View switches = sized(column({dark_, rightToLeft_}, 2), {width - 2 * margin, 0});
    wrap(sized(this, {width, 0}), top, {margin, margin, margin, margin});
    addSubview(switches);
    // The switches hang from the bottom edge. Keeping them at least 16 points below the list means
    // the two cannot overlap, and gives the sidebar a least height.
    NSLayoutConstraint::activate({
        switches->centerXAnchor().constraintEqualTo(centerXAnchor()),
        switches->topAnchor().constraintGreaterThanOrEqualTo(top->bottomAnchor(), gap),
        switches->bottomAnchor().constraintEqualTo(bottomAnchor(), -margin),
    });
}

void Sidebar::setPage(const Page& page) {
    // Null until the first call. `toggleRightToLeft` dereferences it, so a page must be set before
    // that switch can be used; the window's constructor sees to it by showing one.
    page_ = &page;
    for (std::size_t index = 0; index < items_.size(); ++index)
        items_[index]->setOn(&pages()[index] == &page);
}

// This runs whenever the appearance or the direction has changed, be it by the desktop.
void Sidebar::updateLayer() {
    Box::updateLayer();
    dark_->setOn(isDarkMode());
    rightToLeft_->setOn(isRightToLeft());
}

void Sidebar::toggleDark() {
    // The check box is not touched here; its mark follows when `updateLayer` runs after the
    // change.
    NSApplication::shared().setAppearance(isDarkMode() ? NSAppearance::aqua : NSAppearance::darkAqua);
}

// Controls read the direction when they are made.
void Sidebar::toggleRightToLeft() {
    using enum NSUserInterfaceLayoutDirection;
    // The direction has to change before the page is shown again, so that the rebuilt controls
    // pick it up.
    NSApplication::shared().setUserInterfaceLayoutDirection(isRightToLeft() ? leftToRight : rightToLeft);
    show_(*page_);
}

}  // namespace Gallery
