/*
 * Records events as space-separated "name:event" entries in a string that the creator supplies and
 * that must outlive the view. Recorded events go through one private method, which appends the
 * entry and then runs the hook stored under the same word. The public flags steer the answers
 * about focus and first mouse.
 */
#pragma once

#include "platform/views/NSView.h"
#include "platform/views/events/NSEvent.h"
#include "platform/views/events/NSTrackingArea.h"

#include <map>
#include <string>

namespace NuvriUIKit {

/// A view that writes what happens to it into a shared log, and runs a test's hook for it.
class Probe : public NSView {
public:
    using Option = NSTrackingArea::Option;

    Probe(std::string name, std::string& log) : name_(std::move(name)), log_(&log) {}

    void track(NSTrackingArea::Options options) {
        options_ = options | Option::mouseEnteredAndExited;
        updateTrackingAreas();
    }

    std::map<std::string, Callback<void()>> on;
    bool takesFirstMouse = false;
    bool isFocusable = false;
    bool refusesFocus = false;
    bool keepsFocus = false;
    int trackingUpdates = 0;
    int clickCount = 0;

    bool acceptsFirstMouse(const NSEvent&) const override { return takesFirstMouse; }
    bool acceptsFirstResponder() const override { return isFocusable; }
    // A refusal short-circuits: it returns false with nothing logged and no hook run.
    bool becomeFirstResponder() override { return !refusesFocus && note("focus"); }
    bool resignFirstResponder() override { return !keepsFocus && note("blur"); }
    void mouseDragged(const NSEvent&) override { note("drag"); }
    void mouseUp(const NSEvent&) override { note("up"); }
    void mouseEntered(const NSEvent&) override { note("enter"); }
    void mouseExited(const NSEvent&) override { note("exit"); }
    void cancelOperation() override { note("cancel"); }

    void mouseDown(const NSEvent& event) override {
        clickCount = event.clickCount;
        note("down");
    }

    void keyDown(const NSEvent& event) override {
        // A key event without characters goes to the base class and leaves no entry.
        if (event.characters.empty())
            return NSView::keyDown(event);
        note(event.characters);
    }

    void updateTrackingAreas() override {
        ++trackingUpdates;
        if (options_.isEmpty())
            return;
        // The old area goes first, so repeated updates do not pile up areas; the new one takes the
        // bounds as they are now.
        if (!trackingAreas().empty())
            removeTrackingArea(*trackingAreas().front());
        addTrackingArea(make<NSTrackingArea>(bounds(), options_));
    }

private:
    bool note(const std::string& what) {
        *log_ += (log_->empty() ? "" : " ") + name_ + ":" + what;
        // The entry is already written here, so whatever the hook causes is logged after it.
        on[what]();
        return true;
    }

    std::string name_;
    std::string* log_;
    NSTrackingArea::Options options_;
};

}  // namespace NuvriUIKit
