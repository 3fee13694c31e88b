#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

namespace NuvriUIKit {

struct NSEvent;

/// A link in the chain along which events climb: view, its controller, superview, and so on up to the window. Unless
/// overridden, every event goes to the next responder; only what a tracking area reports stays with its view.
class NSResponder : public NSAccessibilityElement {
public:
    virtual NSResponder* nextResponder() const { return nullptr; }

    virtual bool acceptsFirstResponder() const { return false; }

    /// Sent by `NSWindow::makeFirstResponder`; false refuses the change.
    virtual bool becomeFirstResponder() { return true; }
    virtual bool resignFirstResponder() { return true; }

    virtual void mouseDown(const NSEvent& event) { forward(&NSResponder::mouseDown, event); }
    virtual void mouseDragged(const NSEvent& event) { forward(&NSResponder::mouseDragged, event); }
    virtual void mouseUp(const NSEvent& event) { forward(&NSResponder::mouseUp, event); }
    virtual void mouseMoved(const NSEvent&) {}
    virtual void mouseEntered(const NSEvent&) {}
    virtual void mouseExited(const NSEvent&) {}
    virtual void scrollWheel(const NSEvent& event) { forward(&NSResponder::scrollWheel, event); }
    virtual void keyDown(const NSEvent& event) { forward(&NSResponder::keyDown, event); }
    virtual void keyUp(const NSEvent& event) { forward(&NSResponder::keyUp, event); }

    /// Sent to the first responder when nobody took Escape as a key.
    virtual void cancelOperation();

private:
    void forward(void (NSResponder::*handler)(const NSEvent&), const NSEvent& event) const;
};

}  // namespace NuvriUIKit
