#pragma once

#include "platform/text/NSAttributedString.h"

#include <optional>
#include <utility>

namespace NuvriUIKit {

/// Replaces those runs of a label's text that carry a custom attribute: any but the font, the foreground colour, the
/// paragraph style, the kern and the underline's style and colour.
class NRUKCustomAttributeOperator {
public:
    virtual ~NRUKCustomAttributeOperator() = default;

    /// The text that takes the place of a run with that attribute; none leaves the run alone. A replacement that still
    /// has a custom attribute is offered again when the label next changes.
    virtual std::optional<NSAttributedString> replace(const NSAttributedString& /*run*/, const NSTextAttribute&) {
        return std::nullopt;
    }
};

/// Holds one operator, or none.
class NRUKCustomAttributeOperatorManager final : public NSObject {
public:
    /// Serves every label that was given no operator of its own, and the runs that a label's own one leaves alone.
    static NRUKCustomAttributeOperatorManager& shared();

    NRUKCustomAttributeOperator* operator_() const { return attributeOperator_.get(); }
    void setOperator(Ref<NRUKCustomAttributeOperator> replacement) { attributeOperator_ = std::move(replacement); }

    /// The text with its runs replaced, from the last to the first and each at most once. None when nothing was
    /// replaced, as is always the case for a manager without an operator.
    std::optional<NSAttributedString> replacingRuns(NSAttributedString text) const;

private:
    Ref<NRUKCustomAttributeOperator> attributeOperator_;
};

}  // namespace NuvriUIKit
