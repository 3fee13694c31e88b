#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "platform/views/layout/NSLayoutConstraint.h"

#include <optional>

namespace NuvriUIKit {

/// Adopted by a stack button, and by nothing else, that looks like an input field.
class NRUKFieldComponentProtocol {
public:
    /// A priority that is absent is the low one.
    struct FieldStackLayout {
        NSEdgeInsets paddings{};
        std::optional<NSLayoutPriority> huggingHorizontalPriority{};
        std::optional<NSLayoutPriority> huggingVerticalPriority{};
    };

    virtual ~NRUKFieldComponentProtocol() = default;

    /// Gives the field the height and the least width of a titled button of that size, with content that stretches.
    /// The control style stays.
    void applyFieldSize(NRUKComponentType::Control::Size size);

    /// Unless overridden, a third of the height at each side.
    virtual FieldStackLayout fieldStackLayout(NRUKComponentType::Control::Size size) const;
};

}  // namespace NuvriUIKit
