#pragma once

#include "platform/graphics/NSColor.h"

namespace NuvriUIKit {

/// Whether the application shows the dark appearance. A view's own appearance does not count.
bool isDarkMode();

/// A colour that is one of two, chosen at each use by the application's appearance. What is derived from it is fixed at
/// the present variant, except by `withAlphaComponent`.
class NRUKThemedColor : public NSColor {
public:
    /// Without a dark colour, `any` serves both appearances.
    explicit NRUKThemedColor(Ref<NSColor> any, Ref<NSColor> dark = nullptr);

    /// Fails the coder unless it holds a colour under both "any" and "dark".
    explicit NRUKThemedColor(NSCoder& coder);

    /// Not offered: stops the process.
    NRUKThemedColor();

    static Ref<NRUKThemedColor> bySwapping(const NRUKThemedColor& color);

    const Ref<NSColor>& anyColor() const { return any_; }
    const Ref<NSColor>& darkColor() const { return dark_; }

    CGColor cgColor() const override;

    /// Themed colours are equal when both of their variants are.
    bool isEqual(const NSColor& other) const override;

    Ref<NSColor> withAlphaComponent(CGFloat alpha) const override;
    void encode(NSCoder& coder) const override;

protected:
    /// A colour of this one's class. A subclass overrides it to keep its class through `withAlphaComponent`.
    virtual Ref<NRUKThemedColor> withVariants(Ref<NSColor> any, Ref<NSColor> dark) const;

private:
    Ref<NSColor> any_;
    Ref<NSColor> dark_;
};

bool isThemed(const NSColor& color);

/// A themed colour with its variants exchanged; any other colour as it is.
Ref<NSColor> swappedNRUKThemedColor(const Ref<NSColor>& color);

}  // namespace NuvriUIKit
