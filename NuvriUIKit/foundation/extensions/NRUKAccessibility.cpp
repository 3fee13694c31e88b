/*
 * Sets what assistive tools are told about an element, and posts announcements. The group function
 * builds on `nruk_accessibilitySet` and then replaces the children.
 */
#include "NuvriUIKit/foundation/extensions/NRUKAccessibility.h"

#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "platform/views/backend/NSWorkspace.h"

namespace NuvriUIKit {

void NRUKAccessibility::announce(std::string_view text, NSAccessibilityElement* element) {
    // A given element wins over the main window, which may be null when the application has none.
    if (NSAccessibilityElement* speaker = element ? element : NSApplication::shared().mainWindow())
        NSAccessibility::post(speaker, NSAccessibilityNotification::announcementRequested, text);
}

bool NRUKAccessibility::isVoiceOverEnabled() {
    return NSWorkspace::isVoiceOverEnabled();
}

void nruk_accessibilitySet(NSAccessibilityElement& element, const NRUKAccessibility::Properties& properties) {
    element.setAccessibilityElement(true);
    // Only an absent value is skipped. An empty string is present, so it overwrites the title.
    if (properties.title)
        element.setAccessibilityTitle(*properties.title);
    if (properties.help)
        element.setAccessibilityHelp(*properties.help);
    if (properties.label)
        element.setAccessibilityLabel(*properties.label);
    if (properties.role)
        element.setAccessibilityRole(*properties.role);
}

void nruk_accessibilityGroup(NSAccessibilityElement& element, const NRUKAccessibility::Group& group) {
    nruk_accessibilitySet(
        element, {.label = group.label, .help = group.help, .title = group.title, .role = NSAccessibilityRole::group});
    // The children are always replaced, so an empty `enclosing` leaves the group with none.
    element.setAccessibilityChildren(group.enclosing);
}

void nruk_accessibilityDisable(NSAccessibilityElement& element,
                               const std::optional<NSAccessibilityElement::Elements>& children) {
    element.setAccessibilityElement(false);
    // No list leaves the children alone, whereas an empty list removes them.
    if (children)
        element.setAccessibilityChildren(*children);
}

}  // namespace NuvriUIKit
