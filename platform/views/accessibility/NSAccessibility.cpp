#include "platform/views/accessibility/NSAccessibility.h"

#include "platform/views/NSApplication.h"
#include "platform/views/backend/Backend.h"

#include <algorithm>

namespace NuvriUIKit {

/// Most views are never described, so this is made on the first write.
struct NSAccessibilityElement::Attributes {
    std::string title;
    std::string label;
    std::string help;
    std::string identifier;
    NSAccessibilityValue value;
    std::optional<std::vector<Weak<NSAccessibilityElement>>> children;
    Weak<NSAccessibilityElement> parent;
};

NSAccessibilityElement::NSAccessibilityElement() = default;
NSAccessibilityElement::~NSAccessibilityElement() = default;

NSAccessibilityElement::Attributes& NSAccessibilityElement::attributes() {
    if (!attributes_)
        attributes_ = std::make_unique<Attributes>();
    return *attributes_;
}

std::string NSAccessibilityElement::accessibilityTitle() const {
    return attributes_ ? attributes_->title : std::string();
}

void NSAccessibilityElement::setAccessibilityTitle(std::string title) {
    if (attributes_ || !title.empty())
        attributes().title = std::move(title);
}

std::string NSAccessibilityElement::accessibilityLabel() const {
    return attributes_ ? attributes_->label : std::string();
}

void NSAccessibilityElement::setAccessibilityLabel(std::string label) {
    if (attributes_ || !label.empty())
        attributes().label = std::move(label);
}

std::string NSAccessibilityElement::accessibilityHelp() const {
    return attributes_ ? attributes_->help : std::string();
}

void NSAccessibilityElement::setAccessibilityHelp(std::string help) {
    if (attributes_ || !help.empty())
        attributes().help = std::move(help);
}

std::string NSAccessibilityElement::accessibilityIdentifier() const {
    return attributes_ ? attributes_->identifier : std::string();
}

void NSAccessibilityElement::setAccessibilityIdentifier(std::string identifier) {
    if (attributes_ || !identifier.empty())
        attributes().identifier = std::move(identifier);
}

NSAccessibilityValue NSAccessibilityElement::accessibilityValue() const {
    return attributes_ ? attributes_->value : NSAccessibilityValue();
}

void NSAccessibilityElement::setAccessibilityValue(NSAccessibilityValue value) {
    attributes().value = std::move(value);
}

NSAccessibilityElement* NSAccessibilityElement::accessibilityParent() const {
    NSAccessibilityElement* parent = attributes_ ? attributes_->parent.get() : nullptr;
    return parent ? parent : naturalAccessibilityParent();
}

void NSAccessibilityElement::setAccessibilityParent(NSAccessibilityElement* parent) {
    if (attributes_ || parent)
        attributes().parent = parent;
}

NSAccessibilityElement::Elements NSAccessibilityElement::accessibilityChildren() const {
    if (!attributes_ || !attributes_->children)
        return naturalAccessibilityChildren();
    Elements children;
    for (const auto& child : *attributes_->children)
        if (child)
            children.push_back(child.lock());
    return children;
}

void NSAccessibilityElement::setAccessibilityChildren(const Elements& children) {
    attributes().children.emplace(children.begin(), children.end());
}

std::ptrdiff_t NSAccessibilityElement::accessibilityIndexOfChild(const NSAccessibilityElement& child) const {
    const Elements children = accessibilityChildren();
    const auto found = std::find(children.begin(), children.end(), &child);
    return found == children.end() ? -1 : found - children.begin();
}

void NSAccessibility::post(NSAccessibilityElement* element, NSAccessibilityNotification notification,
                           std::string_view text) {
    if (Backend* backend = NSApplication::shared().backend())
        backend->postAccessibilityNotification(element, notification, text);
}

NSAccessibilityElement::Elements NSAccessibility::unignoredChildren(const NSAccessibilityElement& element) {
    NSAccessibilityElement::Elements result;
    for (const auto& child : element.accessibilityChildren()) {
        if (child->isAccessibilityElement())
            result.push_back(child);
        else
            std::ranges::move(unignoredChildren(*child), std::back_inserter(result));
    }
    return result;
}

NSAccessibilityElement* NSAccessibility::unignoredParent(const NSAccessibilityElement& element) {
    NSAccessibilityElement* parent = element.accessibilityParent();
    while (parent && !parent->isAccessibilityElement())
        parent = parent->accessibilityParent();
    return parent;
}

}  // namespace NuvriUIKit
