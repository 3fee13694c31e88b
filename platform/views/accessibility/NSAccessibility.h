#pragma once

#include "platform/core/NSObject.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/NSRange.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace NuvriUIKit {

enum class NSAccessibilityRole : std::uint8_t {
    unknown,
    window,
    sheet,
    popover,
    group,
    button,
    checkBox,
    radioButton,
    comboBox,
    incrementor,
    link,
    image,
    staticText,
    textField,
    progressIndicator,
    scrollArea,
    scrollBar,
    table,
    row,
    cell,
    menu,
    menuItem,
};

enum class NSAccessibilitySubrole : std::uint8_t { none, textLink, secureTextField, searchField, switch_ };

/// None, on or off, a number, or text.
using NSAccessibilityValue = std::variant<std::monostate, bool, double, std::string>;

enum class NSAccessibilityNotification {
    focusedUIElementChanged,
    titleChanged,
    valueChanged,
    selectedTextChanged,
    announcementRequested,
};

/// What screen readers and other assistive tools see of a view, a window or a piece of one. Each getter answers with
/// what its setter stored, unless a subclass knows better. An empty text is no text.
class NSAccessibilityElement : public NSObject {
public:
    using Elements = std::vector<Ref<NSAccessibilityElement>>;

    /// A selection within the text value, in UTF-16 code units; without one, both ends are the caret.
    struct TextSelection {
        std::size_t anchor{};
        std::size_t caret{};
    };

    NSAccessibilityElement();

    /// What is no element is passed over, and its children take its place.
    virtual bool isAccessibilityElement() const { return isElement_; }
    void setAccessibilityElement(bool isElement) { isElement_ = isElement; }

    virtual NSAccessibilityRole accessibilityRole() const { return role_; }
    void setAccessibilityRole(NSAccessibilityRole role) { role_ = role; }
    virtual NSAccessibilitySubrole accessibilitySubrole() const { return NSAccessibilitySubrole::none; }

    virtual std::string accessibilityTitle() const;
    void setAccessibilityTitle(std::string title);
    virtual std::string accessibilityLabel() const;
    void setAccessibilityLabel(std::string label);
    virtual std::string accessibilityHelp() const;
    void setAccessibilityHelp(std::string help);
    virtual std::string accessibilityIdentifier() const;
    void setAccessibilityIdentifier(std::string identifier);

    virtual NSAccessibilityValue accessibilityValue() const;
    void setAccessibilityValue(NSAccessibilityValue value);
    virtual NSAccessibilityValue accessibilityMinValue() const { return {}; }
    virtual NSAccessibilityValue accessibilityMaxValue() const { return {}; }

    /// None unless the element is text that is being edited.
    virtual std::optional<TextSelection> accessibilityTextSelection() const { return {}; }

    /// Selects within the text value as the user would, taking the focus first; false for text that cannot be selected.
    virtual bool setAccessibilityTextSelection(TextSelection) { return false; }

    /// Replaces that range of the text value as typing over a selection of it would; false for text that cannot be
    /// edited.
    virtual bool accessibilityReplaceText(NSRange, std::string_view) { return false; }

    /// Where that range of the text value is shown, in screen coordinates; empty for an element that shows no text.
    virtual CGRect accessibilityFrameForRange(NSRange) const { return {}; }

    /// The offset in the text value of the character shown at a point of the screen; none off the text.
    virtual std::optional<std::size_t> accessibilityCharacterIndexAtPoint(CGPoint) const { return {}; }

    virtual bool isAccessibilityEnabled() const { return true; }
    virtual bool isAccessibilityFocusable() const { return false; }
    virtual bool isAccessibilityFocused() const { return false; }
    virtual bool isAccessibilityExpanded() const { return false; }
    virtual void setAccessibilityExpanded(bool) {}

    /// In screen coordinates.
    virtual CGRect accessibilityFrame() const { return {}; }

    /// A parent that is set takes the place of the natural one, and is held weakly.
    virtual NSAccessibilityElement* accessibilityParent() const;
    void setAccessibilityParent(NSAccessibilityElement* parent);

    /// Children that are set take the place of the natural ones, and are held weakly.
    virtual Elements accessibilityChildren() const;
    void setAccessibilityChildren(const Elements& children);
    virtual Elements accessibilityVisibleChildren() const { return accessibilityChildren(); }
    virtual Elements accessibilityChildrenInNavigationOrder() const { return accessibilityChildren(); }

    /// -1 for what is not a child.
    virtual std::ptrdiff_t accessibilityIndexOfChild(const NSAccessibilityElement& child) const;

    virtual NSAccessibilityElement* accessibilityIncrementButton() const { return nullptr; }
    virtual NSAccessibilityElement* accessibilityDecrementButton() const { return nullptr; }

    /// Acts as a click would; false when nothing happened.
    virtual bool accessibilityPerformPress() { return false; }

    /// Takes the keyboard focus as a click would; false when the element did not take it.
    virtual bool accessibilityPerformFocus() { return false; }

protected:
    ~NSAccessibilityElement() override;

    virtual Elements naturalAccessibilityChildren() const { return {}; }
    virtual NSAccessibilityElement* naturalAccessibilityParent() const { return nullptr; }

private:
    struct Attributes;

    Attributes& attributes();

    bool isElement_ = true;
    NSAccessibilityRole role_ = NSAccessibilityRole::unknown;
    std::unique_ptr<Attributes> attributes_;
};

namespace NSAccessibility {

/// Tells assistive tools what happened to `element`; only an announcement has a text.
void post(NSAccessibilityElement* element, NSAccessibilityNotification notification, std::string_view text = {});

/// The tree as assistive tools see it, in which whatever is no element is replaced by its children.
NSAccessibilityElement::Elements unignoredChildren(const NSAccessibilityElement& element);
NSAccessibilityElement* unignoredParent(const NSAccessibilityElement& element);

}  // namespace NSAccessibility
}  // namespace NuvriUIKit
