/*
 * Keeps what has been set to describe an element for assistive tools, and walks the tree that
 * those elements form. Setters write into storage that is made on demand, and getters read it
 * without making any, so an element that nobody described costs one null pointer. Parent and
 * children have a second source: where nothing is set, the element's natural ones answer. The tree
 * functions at the end build on these getters, so they follow set relations and subclass overrides
 * alike.
 */
#include "platform/views/accessibility/NSAccessibility.h"

#include "platform/views/NSApplication.h"
#include "platform/views/backend/Backend.h"

#include <algorithm>

namespace NuvriUIKit {

/// Most views are never described, and most of those that are have a label alone: each part is made on its first write.
struct NSAccessibilityElement::Attributes {
    struct Others {
        std::string title;
        std::string help;
        std::string identifier;
        NSAccessibilityValue value;
        // Unset leaves the natural children in force, while a list that is set but empty means no
        // children at all.
        std::optional<std::vector<Weak<NSAccessibilityElement>>> children;
        Weak<NSAccessibilityElement> parent;
    };

    // Takes the pointer itself, so that a getter can ask before either part exists; null stands
    // for both cases.
    static const Others* othersOf(const std::unique_ptr<Attributes>& attributes) {
        return attributes ? attributes->others.get() : nullptr;
    }

    Others& madeOthers() {
        if (!others)
            others = std::make_unique<Others>();
        return *others;
    }

    std::string label;
    std::unique_ptr<Others> others;
};

// Defined here, where Attributes is complete, because the unique_ptr must be able to delete it.
NSAccessibilityElement::NSAccessibilityElement() = default;
NSAccessibilityElement::~NSAccessibilityElement() = default;

NSAccessibilityElement::Attributes& NSAccessibilityElement::attributes() {
    if (!attributes_)
        attributes_ = std::make_unique<Attributes>();
    return *attributes_;
}

std::string NSAccessibilityElement::accessibilityTitle() const {
    const auto* others = Attributes::othersOf(attributes_);
    return others ? others->title : std::string();
}

void NSAccessibilityElement::setAccessibilityTitle(std::string title) {
    // An empty text is skipped only while there is nothing it could clear. After "Save" has been
    // stored, "" must get through to replace it.
    if (Attributes::othersOf(attributes_) || !title.empty())
        attributes().madeOthers().title = std::move(title);
}

std::string NSAccessibilityElement::accessibilityLabel() const {
    return attributes_ ? attributes_->label : std::string();
}

void NSAccessibilityElement::setAccessibilityLabel(std::string label) {
    // The label sits directly in Attributes, so setting it never makes the larger part.
    if (attributes_ || !label.empty())
        attributes().label = std::move(label);
}

std::string NSAccessibilityElement::accessibilityHelp() const {
    const auto* others = Attributes::othersOf(attributes_);
    return others ? others->help : std::string();
}

void NSAccessibilityElement::setAccessibilityHelp(std::string help) {
    if (Attributes::othersOf(attributes_) || !help.empty())
        attributes().madeOthers().help = std::move(help);
}

std::string NSAccessibilityElement::accessibilityIdentifier() const {
    const auto* others = Attributes::othersOf(attributes_);
    return others ? others->identifier : std::string();
}

void NSAccessibilityElement::setAccessibilityIdentifier(std::string identifier) {
    if (Attributes::othersOf(attributes_) || !identifier.empty())
        attributes().madeOthers().identifier = std::move(identifier);
}

NSAccessibilityValue NSAccessibilityElement::accessibilityValue() const {
    const auto* others = Attributes::othersOf(attributes_);
    return others ? others->value : NSAccessibilityValue();
}

void NSAccessibilityElement::setAccessibilityValue(NSAccessibilityValue value) {
    attributes().madeOthers().value = std::move(value);
}

NSAccessibilityElement* NSAccessibilityElement::accessibilityParent() const {
    const auto* others = Attributes::othersOf(attributes_);
    NSAccessibilityElement* parent = others ? others->parent.get() : nullptr;
    // A set parent that has since gone counts as none, and the natural one answers again.
    return parent ? parent : naturalAccessibilityParent();
}

void NSAccessibilityElement::setAccessibilityParent(NSAccessibilityElement* parent) {
    if (Attributes::othersOf(attributes_) || parent)
        attributes().madeOthers().parent = parent;
}

NSAccessibilityElement::Elements NSAccessibilityElement::accessibilityChildren() const {
    const auto* others = Attributes::othersOf(attributes_);
    if (!others || !others->children)
        return naturalAccessibilityChildren();
    Elements children;
    // Children that have gone are left out, so the result can be shorter than the list that was
    // set. The strong references keep the rest alive while the caller uses them.
    for (const auto& child : *others->children)
        if (child)
            children.push_back(child.lock());
    return children;
}

void NSAccessibilityElement::setAccessibilityChildren(const Elements& children) {
    // Replaces the whole earlier list. The children's own parent is not touched and has to be set
    // separately.
    attributes().madeOthers().children.emplace(children.begin(), children.end());
}

std::ptrdiff_t NSAccessibilityElement::accessibilityIndexOfChild(const NSAccessibilityElement& child) const {
    // The index counts living children only: with A, B and C set and B gone, C is at 1.
    const Elements children = accessibilityChildren();
    const auto found = std::find(children.begin(), children.end(), &child);
    return found == children.end() ? -1 : found - children.begin();
}

void NSAccessibility::post(NSAccessibilityElement* element, NSAccessibilityNotification notification,
                           std::string_view text) {
    // Without a backend the notification is dropped.
    if (Backend* backend = NSApplication::shared().backend())
        backend->postAccessibilityNotification(element, notification, text);
}

NSAccessibilityElement::Elements NSAccessibility::unignoredChildren(const NSAccessibilityElement& element) {
    NSAccessibilityElement::Elements result;
    for (const auto& child : element.accessibilityChildren()) {
        // Recursion stops at the first real element on each branch and keeps the order: A, a
        // non-element holding B and C, then D gives A, B, C, D.
        if (child->isAccessibilityElement())
            result.push_back(child);
        else
            std::ranges::move(unignoredChildren(*child), std::back_inserter(result));
    }
    return result;
}

NSAccessibilityElement* NSAccessibility::unignoredParent(const NSAccessibilityElement& element) {
    NSAccessibilityElement* parent = element.accessibilityParent();
    // The search starts above the element, whose own status does not matter, and ends with null
    // when no ancestor qualifies.
    while (parent && !parent->isAccessibilityElement())
        parent = parent->accessibilityParent();
    return parent;
}

}  // namespace NuvriUIKit
