#pragma once

#include "NuvriUIKit/style/values/NRUKGradient.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

#include <memory>
#include <variant>

namespace NuvriUIKit {

/// A colour, a linear gradient or a radial gradient. The default is the clear colour.
class NRUKFill {
public:
    NRUKFill() = default;

    static NRUKFill color(Ref<NSColor> color);
    static NRUKFill linearGradient(NRUKLinearGradientSettings settings);
    static NRUKFill radialGradient(NRUKRadialGradientSettings settings);
    static NRUKFill clear() { return {}; }

    /// Each is none for a fill of another kind.
    Ref<NSColor> asColor() const;
    const NRUKLinearGradientSettings* asLinearGradient() const;
    const NRUKRadialGradientSettings* asRadialGradient() const;

    /// The colour, or the first colour of the gradient; none for a gradient without colours.
    Ref<NSColor> representativeColor() const;

private:
    // Nearly every fill is a colour, which should not pay for a gradient's room.
    using Linear = std::shared_ptr<const NRUKLinearGradientSettings>;
    using Radial = std::shared_ptr<const NRUKRadialGradientSettings>;
    using Value = std::variant<Ref<NSColor>, Linear, Radial>;

    explicit NRUKFill(Value value) : value_(std::move(value)) {}

    Value value_ = NSColor::clear();
};

template <> struct NRUKStatefulExtras<NRUKFill> {
    static NRUKStatefulSettings<NRUKFill> clear();

    /// A colour fill for each state.
    static NRUKStatefulSettings<NRUKFill> withStatefulColor(const NRUKStatefulSettings<NSColor>& colors);

    /// Each state's representative colour. A state without one shows the normal colour, or else clear.
    NRUKStatefulSettings<NSColor> convertToStatefulColor() const;
};

}  // namespace NuvriUIKit
