/*
 * Shows a controller's view in a borderless child panel beside a rectangle, and takes it away on a
 * click elsewhere or on Escape. show() wraps the content in a frame view, attaches the panel to
 * the view's window and then places it, since the place depends on the panel's size. The panel
 * holds the popover strongly and the popover holds the panel weakly, so the popover lives as long
 * as its panel and the two form no cycle.
 */
#include "platform/controls/NSPopover.h"

#include "platform/graphics/NSColor.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSViewController.h"
#include "platform/views/NSWindow.h"
#include "platform/views/backend/Backend.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

constexpr CGFloat cornerRadius = 10;
constexpr CGFloat gap = 8;

class PopoverFrameView final : public NSView {
public:
    explicit PopoverFrameView(const Ref<NSView>& content) {
        layer().setCornerRadius(cornerRadius);
        layer().setMasksToBounds(true);
        layer().setBorderWidth(1);

        // For content whose constraints give it no size.
        setFrameSize(content->frame().size);
        content->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(content);
        for (const char* format : {"H:|[content]|", "V:|[content]|"})
            addConstraints(NSLayoutConstraint::constraintsWithVisualFormat(format, {{"content", content.get()}}));
    }

    // The content is updated after this view, and may choose another colour.
    void updateLayer() override {
        layer().setBackgroundColor(NSColor::windowBackgroundColor()->cgColor());
        layer().setBorderColor(NSColor::separatorColor()->cgColor());
        for (const auto& content : subviews())
            content->setNeedsDisplay();
    }
};

class PopoverPanel final : public NSPanel {
public:
    explicit PopoverPanel(Ref<NSPopover> popover) : NSPanel({}, borderless), popover_(std::move(popover)) {
        setOpaque(false);
        setBackgroundColor(NSColor::clear());
        setHasShadow(true);
        setAccessibilityRole(NSAccessibilityRole::popover);
        // The panel owns its monitors, so their callbacks hold it weakly; a strong reference would
        // keep both alive.
        clicksOutside_ = NSEventMonitor::local(NSEvent::anyMouseDown, weakly(this, &PopoverPanel::closeIfOutside));
        clicksElsewhere_ = NSEventMonitor::global(
            NSEvent::anyMouseUp, weakly(this, [](PopoverPanel& panel, const NSEvent&) { panel.close(); }));
    }

    bool canBecomeKeyWindow() const override { return true; }
    void cancelOperation() override { close(); }

    void close() override {
        clicksOutside_ = clicksElsewhere_ = nullptr;
        NSPanel::close();
    }

private:
    // The click goes no further, or it would reopen the popover from the button that opened it.
    NSEventMonitor::Verdict closeIfOutside(const NSEvent& event) {
        // Climbs through the parents, so a click in a window opened from this panel counts as
        // inside.
        for (const NSWindow* window = event.window.get(); window; window = window->parentWindow())
            if (window == this)
                return NSEventMonitor::Verdict::pass;
        // Read before close(), after which the panel would no longer be visible. A panel that was
        // already hidden lets the click through.
        const auto verdict = isVisible() ? NSEventMonitor::Verdict::swallow : NSEventMonitor::Verdict::pass;
        close();
        return verdict;
    }

    Ref<NSPopover> popover_;
    Ref<NSEventMonitor> clicksOutside_;
    Ref<NSEventMonitor> clicksElsewhere_;
};

NSRectEdge opposite(NSRectEdge edge) {
    // Needs the edges numbered from 0 to 3 around the rectangle, so that two steps lead across it:
    // 1 gives 3, and 3 gives 5 % 4 = 1.
    return static_cast<NSRectEdge>((static_cast<int>(edge) + 2) % 4);
}

bool isTopOrBottom(NSRectEdge edge) {
    return edge == NSRectEdge::minY || edge == NSRectEdge::maxY;
}

/// Centred on that edge of `anchor`, and slid along it onto the screen.
CGRect frameBeside(const CGRect& anchor, NSRectEdge edge, CGSize size, const CGRect& screen) {
    // The lower bound is applied last, so a panel wider than the screen keeps its left edge in
    // view. On a screen from 0 to 1000, an anchor centred at 980 and a width of 200 give min(880,
    // 800) = 800.
    const CGFloat x = std::max(std::min(anchor.midX() - size.width / 2, screen.maxX() - size.width), screen.minX());
    const CGFloat y = std::max(std::min(anchor.midY() - size.height / 2, screen.maxY() - size.height), screen.minY());
    // Only the coordinate along the edge is clamped. Across it the panel keeps its gap even if it
    // leaves the screen, which show() tests for afterwards.
    switch (edge) {
    case NSRectEdge::minX: return {{anchor.minX() - gap - size.width, std::round(y)}, size};
    case NSRectEdge::maxX: return {{anchor.maxX() + gap, std::round(y)}, size};
    case NSRectEdge::minY: return {{std::round(x), anchor.minY() - gap - size.height}, size};
    case NSRectEdge::maxY: return {{std::round(x), anchor.maxY() + gap}, size};
    }
    return {};
}

}  // namespace

void NSPopover::show(const CGRect& rect, NSView& view, NSRectEdge preferredEdge) {
    const Ref parent = view.window();
    const Backend* backend = NSApplication::shared().backend();
    if (!controller_ || !parent || !backend || isShown())
        return;
    // Made before close(), because the new panel holds a reference to this popover, and the old
    // panel may own the last other one.
    const auto panel = make<PopoverPanel>(this);
    // The last panel may only be hidden, along with its parent.
    close();
    panel_ = panel;
    panel->setContentView(make<PopoverFrameView>(&controller_->view()));
    parent->addChildWindow(panel);

    const CGRect anchor = parent->convertToScreen(view.convertTo(rect, nullptr));
    // The parent's frame counts as room too, so a window that reaches beyond the screen's frame
    // can still hold its popover.
    const CGRect screen = backend->screenFrame().union_(parent->frame());
    // In a flipped view minY is the top edge, which is maxY on the screen, where y grows upwards.
    const NSRectEdge edge = view.isFlipped() && isTopOrBottom(preferredEdge) ? opposite(preferredEdge) : preferredEdge;
    const CGRect preferred = frameBeside(anchor, edge, panel->frame().size, screen);
    const CGRect other = frameBeside(anchor, opposite(edge), panel->frame().size, screen);
    // The opposite side is taken only if the panel fits there and not on the preferred side. If it
    // fits on neither, the preferred side stays.
    panel->setFrame(!screen.contains(preferred) && screen.contains(other) ? other : preferred);
    panel->makeKey();
}

void NSPopover::close() {
    if (const Ref panel = panel_.lock())
        panel->close();
}

bool NSPopover::isShown() const {
    return panel_ && panel_.get()->isVisible();
}

}  // namespace NuvriUIKit
