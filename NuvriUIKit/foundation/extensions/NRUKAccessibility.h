#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

/// Names a control for automated tests, or a link for its action.
struct NRUKAccessibilityIdentifier {
    NRUKAccessibilityIdentifier() = default;
    NRUKAccessibilityIdentifier(const char* literal) : rawValue(literal) {}
    NRUKAccessibilityIdentifier(std::string value) : rawValue(std::move(value)) {}

    std::string rawValue;

    bool operator==(const NRUKAccessibilityIdentifier&) const = default;
};

namespace NRUKAccessibility {

/// What is absent stays as it is.
struct Properties {
    std::optional<std::string> label{};
    std::optional<std::string> help{};
    std::optional<std::string> title{};
    std::optional<NSAccessibilityRole> role{};
};

struct Group {
    std::optional<std::string> label{};
    std::optional<std::string> help{};
    std::optional<std::string> title{};
    NSAccessibilityElement::Elements enclosing{};
};

/// Has the screen reader speak the text, for the element or else for the main window. With neither, nothing happens.
void announce(std::string_view text, NSAccessibilityElement* element = nullptr);

bool isVoiceOverEnabled();

}  // namespace NRUKAccessibility

/// Shows the element to assistive tools.
void nruk_accessibilitySet(NSAccessibilityElement& element, const NRUKAccessibility::Properties& properties = {});

/// Shows the element as a group whose children are exactly the enclosed ones.
void nruk_accessibilityGroup(NSAccessibilityElement& element, const NRUKAccessibility::Group& group);

/// Has assistive tools pass over the element, and on to `children` if they are given.
void nruk_accessibilityDisable(NSAccessibilityElement& element,
                               const std::optional<NSAccessibilityElement::Elements>& children = {});

}  // namespace NuvriUIKit

template <> struct std::hash<NuvriUIKit::NRUKAccessibilityIdentifier> {
    std::size_t operator()(const NuvriUIKit::NRUKAccessibilityIdentifier& identifier) const noexcept {
        return std::hash<std::string>()(identifier.rawValue);
    }
};
