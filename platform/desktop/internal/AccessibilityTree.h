#pragma once

#include "platform/desktop/internal/AccessibleState.h"
#include "platform/desktop/internal/GObjects.h"

#include <gtk/gtk.h>

#include <unordered_map>

namespace NuvriUIKit {

class AccessibilityTree;
class NSResponder;
class NSWindow;
class Screen;

/// What stands behind the ATK object of one element. Assistive tools may hold on to it after the element has gone.
struct AccessibleNode {
    using Children = std::vector<GObjectPointer<AtkObject>>;

    static AccessibleNode& of(gpointer object);

    /// The element as it is now; defunct once it has gone.
    AccessibleState state() const;

    AccessibilityTree* tree = nullptr;
    Weak<NSAccessibilityElement> element;

    /// What assistive tools were last told. The children are not looked at until one of them asks.
    AccessibleState published;
    std::optional<Children> children;

    /// ATK borrows these.
    std::string name;
    std::string description;

    /// When a change of the value was last told.
    std::optional<NSTimeInterval> valueToldAt{};
};

/// A new ATK object with the interfaces that an element in that state needs.
AtkObject* makeAccessible(AccessibleNode node);

/// Publishes the elements of every window through ATK. Objects are made only for elements that a tool asks about. Tools
/// cache what they learn, so those elements are compared with what was published whenever a window has changed.
class AccessibilityTree {
public:
    explicit AccessibilityTree(const Screen& screen);
    ~AccessibilityTree();

    /// A widget to draw in, whose accessible children are those of `window`.
    GtkWidget* makeCanvas(NSWindow& window);

    AtkObject* objectFor(NSAccessibilityElement& element);
    const AccessibleNode::Children& childrenOf(AccessibleNode& node);
    AtkObject* parentOf(NSAccessibilityElement& element);
    GdkRectangle extentsOf(const NSAccessibilityElement& element, AtkCoordType coordinates) const;
    /// A rectangle of the screen, such as a piece of an element's text, in the coordinates that a tool asks for.
    GdkRectangle nativeRect(const NSAccessibilityElement& element, const CGRect& frame, AtkCoordType coordinates) const;
    CGPoint screenPoint(const NSAccessibilityElement& element, GdkPoint point, AtkCoordType coordinates) const;

    /// False for an element that the user could not click either.
    static bool press(NSAccessibilityElement& element);
    /// False for an element that the user could not focus either.
    static bool focus(NSAccessibilityElement& element);
    /// Whether the user could work the element now: it is enabled, and no sheet or modal window is in the way.
    static bool acceptsInput(const NSAccessibilityElement& element);

    void post(NSAccessibilityElement* element, NSAccessibilityNotification notification, std::string_view text);
    /// Marks `state` focused if `element` is the one element that has the focus, and not focused if another has it.
    void markFocus(const NSAccessibilityElement& element, AccessibleState& state) const;
    void windowDidChange();

private:
    AccessibleNode::Children currentChildren(const NSAccessibilityElement& element);
    void publishChanges();
    void publishChildren(AtkObject* object);
    void publishState(AtkObject* object);
    /// Whether a change of the value may be told now; if not, it is told later.
    bool mayTellValue(AccessibleNode& node, const AccessibleState& state);

    const Screen& screen_;
    std::unordered_map<const NSAccessibilityElement*, GObjectPointer<AtkObject>> objects_;
    /// The element that was last said to have the focus, until tools have been told.
    Weak<NSAccessibilityElement> newFocus_;
    /// A piece of a view, such as a menu's row, may have the focus while the view is the first responder.
    Weak<NSAccessibilityElement> postedFocus_;
    Weak<NSResponder> responderAtPost_;
    DeferredCall publishChanges_;
};

}  // namespace NuvriUIKit
