/*
 * Holds a pair of colours and picks one when its `cgColor` is read, by the appearance of the
 * current environment. Both variants are non-null once a constructor has returned, and the other
 * members dereference them without a check. Copies with other alpha go through `withVariants`,
 * while swapping builds a new pair directly.
 */
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"

#include "platform/core/FatalError.h"
#include "platform/core/NSAppearance.h"

#include <string_view>
#include <utility>

namespace NuvriUIKit {
namespace {

constexpr std::string_view anyKey = "any";
constexpr std::string_view darkKey = "dark";

}  // namespace

bool isDarkMode() {
    return InterfaceEnvironment::current().appearance == NSAppearance::darkAqua;
}

// `any_` is declared before `dark_` and so is set first; that order lets it stand in for an absent
// dark colour.
NRUKThemedColor::NRUKThemedColor(Ref<NSColor> any, Ref<NSColor> dark)
    : any_(std::move(any)), dark_(dark ? std::move(dark) : any_) {
    if (!any_)
        fatalError("Please use init(any:dark:)");
}

NRUKThemedColor::NRUKThemedColor(NSCoder& coder)
    : any_(coder.decodeObject<NSColor>(anyKey)), dark_(coder.decodeObject<NSColor>(darkKey)) {
    if (any_ && dark_)
        return;
    coder.fail();
    // Clear colours fill both variants after a failed decode, so that the object can still be
    // drawn, compared and encoded.
    any_ = dark_ = clear();
}

NRUKThemedColor::NRUKThemedColor() {
    fatalError("init has not been implemented, use init(any:dark:) instead");
}

// The result is of the class `NRUKThemedColor` even for a subclass instance, as `withVariants` is
// not asked.
Ref<NRUKThemedColor> NRUKThemedColor::bySwapping(const NRUKThemedColor& color) {
    return make<NRUKThemedColor>(color.dark_, color.any_);
}

CGColor NRUKThemedColor::cgColor() const {
    return (isDarkMode() ? dark_ : any_)->cgColor();
}

// A plain colour is not equal to a themed one, even if both variants equal it.
bool NRUKThemedColor::isEqual(const NSColor& other) const {
    const auto* themed = as<const NRUKThemedColor>(&other);
    return themed && any_->isEqual(*themed->any_) && dark_->isEqual(*themed->dark_);
}

Ref<NSColor> NRUKThemedColor::withAlphaComponent(CGFloat alpha) const {
    return withVariants(any_->withAlphaComponent(alpha), dark_->withAlphaComponent(alpha));
}

void NRUKThemedColor::encode(NSCoder& coder) const {
    coder.encodeObject(any_, anyKey);
    coder.encodeObject(dark_, darkKey);
}

Ref<NRUKThemedColor> NRUKThemedColor::withVariants(Ref<NSColor> any, Ref<NSColor> dark) const {
    return make<NRUKThemedColor>(std::move(any), std::move(dark));
}

bool isThemed(const NSColor& color) {
    return as<const NRUKThemedColor>(&color) != nullptr;
}

Ref<NSColor> swappedNRUKThemedColor(const Ref<NSColor>& color) {
    if (const auto* themed = as<NRUKThemedColor>(color))
        return NRUKThemedColor::bySwapping(*themed);
    return color;
}

}  // namespace NuvriUIKit
