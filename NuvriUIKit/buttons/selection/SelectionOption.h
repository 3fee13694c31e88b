#pragma once

#include "NuvriUIKit/buttons/NRUKStackContentWrapper.h"
#include "NuvriUIKit/foundation/extensions/NRUKAccessibility.h"
#include "platform/core/AnyHashable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NuvriUIKit {

/// One choice of a selection view. Two options with equal identifiers are the same option.
class NRUKSelectionOptionProtocol {
public:
    virtual ~NRUKSelectionOptionProtocol() = default;

    /// The views of the option's button; asked again whenever the buttons are rebuilt.
    virtual std::vector<NRUKStackContentWrapper> content() const = 0;

    /// Whether the button has room at its sides, as a titled button does. Unless overridden, only if the content holds
    /// a text field, which the framework's labels are not.
    virtual bool useWidePaddings() const;

    /// Unless overridden, the `titles` joined by full stops. When it is empty the button is named after its content,
    /// and when it is absent after `accessibilityId`.
    virtual std::optional<std::string> accessibilityTitle() const;

    virtual NRUKAccessibilityIdentifier accessibilityId() const = 0;
    virtual AnyHashable identifier() const = 0;

    /// The texts of the content's text fields.
    std::vector<std::string> titles() const;

    bool hintWide() const { return useWidePaddings(); }
};

/// The base of an option that stands for a plain value, such as a case of an enumeration, and is identified by it.
template <class RawValue> class NRUKRawSelectionOption : public NSObject, public NRUKSelectionOptionProtocol {
public:
    explicit NRUKRawSelectionOption(RawValue rawValue) : rawValue_(std::move(rawValue)) {}

    const RawValue& rawValue() const { return rawValue_; }
    AnyHashable identifier() const override { return rawValue_; }

private:
    RawValue rawValue_;
};

/// The base of an option whose name serves as both of its identifiers, which leaves only `content` to write.
class NRUKNamedSelectionOption : public NRUKRawSelectionOption<std::string> {
public:
    using NRUKRawSelectionOption::NRUKRawSelectionOption;

    NRUKAccessibilityIdentifier accessibilityId() const override { return rawValue(); }
};

}  // namespace NuvriUIKit
