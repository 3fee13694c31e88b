/*
 * Provides fixed colours, colours that follow the appearance, and the components derived from
 * them. Named colours are shared objects, created at first use from packed RGBA constants. Derived
 * values go through the virtual `cgColor()`, so the same arithmetic serves `NSSystemColor`, which
 * picks its light or dark value at each call. Equality and encoding work on the stored values
 * instead, so they don't depend on the current appearance.
 */
#include "platform/graphics/NSColor.h"

#include "platform/core/NSAppearance.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/internal/Arithmetic.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

namespace NuvriUIKit {
namespace {

// Red is in the highest byte and alpha in the lowest: 0x808080FF gives 128 / 255, about 0.502, for
// each colour channel and 1 for alpha.
constexpr CGColor fromRGBA(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / 255.0; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void encodeColor(NSCoder& coder, const CGColor& color, std::string_view key) {
    coder.encodeDoubles({color.red, color.green, color.blue, color.alpha}, key);
}

// Missing values or a count other than four mark the coder as failed. The decoding constructors
// store the result directly, so the clamping that the other constructors do has to happen here.
CGColor decodeColor(NSCoder& coder, std::string_view key) {
    if (const auto values = coder.decodeDoubles(key); values && values->size() == 4)
        return CGColor{(*values)[0], (*values)[1], (*values)[2], (*values)[3]}.clamped();
    coder.fail();
    return {};
}

// Each distinct constant makes its own instantiation with its own static, so repeated calls return
// the same object.
template <std::uint32_t rgba> Ref<NSColor> plainColor() {
    static auto& color = immortal(make<NSColor>(fromRGBA(rgba)));
    return &color;
}

template <std::uint32_t light, std::uint32_t dark> Ref<NSColor> systemColor() {
    static auto& color = immortal(make<NSSystemColor>(fromRGBA(light), fromRGBA(dark)));
    return &color;
}

CGFloat brightest(const CGColor& color) {
    return std::max({color.red, color.green, color.blue});
}

CGFloat darkest(const CGColor& color) {
    return std::min({color.red, color.green, color.blue});
}

/// How far a channel falls short of the colour's brightest one.
CGFloat shortfall(CGFloat channel, const CGColor& color) {
    // Black has no brightest channel to divide by and falls short by 0.
    return brightest(color) > 0 ? 1 - channel / brightest(color) : 0;
}

}  // namespace

NSColor::NSColor(NSCoder& coder) : value_(decodeColor(coder, "rgba")) {}

Ref<NSColor> NSColor::clear() {
    return plainColor<0x00000000>();
}

Ref<NSColor> NSColor::black() {
    return plainColor<0x000000FF>();
}

Ref<NSColor> NSColor::white() {
    return plainColor<0xFFFFFFFF>();
}

Ref<NSColor> NSColor::gray() {
    return plainColor<0x808080FF>();
}

Ref<NSColor> NSColor::red() {
    return plainColor<0xFF0000FF>();
}

Ref<NSColor> NSColor::green() {
    return plainColor<0x00FF00FF>();
}

Ref<NSColor> NSColor::blue() {
    return plainColor<0x0000FFFF>();
}

// Black or white at an alpha of 0xDB / 255, about 0.86, so the background shows through a little.
Ref<NSColor> NSColor::labelColor() {
    return systemColor<0x000000DB, 0xFFFFFFDB>();
}

Ref<NSColor> NSColor::placeholderTextColor() {
    return systemColor<0x00000052, 0xFFFFFF52>();
}

Ref<NSColor> NSColor::disabledControlTextColor() {
    return systemColor<0x00000047, 0xFFFFFF47>();
}

Ref<NSColor> NSColor::textColor() {
    return systemColor<0x000000FF, 0xFFFFFFFF>();
}

Ref<NSColor> NSColor::textBackgroundColor() {
    return systemColor<0xFFFFFFFF, 0x202022FF>();
}

Ref<NSColor> NSColor::selectedTextBackgroundColor() {
    return systemColor<0xB8D6FAFF, 0x35578AFF>();
}

Ref<NSColor> NSColor::windowBackgroundColor() {
    return systemColor<0xF0F0F1FF, 0x2C2C2EFF>();
}

Ref<NSColor> NSColor::separatorColor() {
    return systemColor<0x0000001F, 0xFFFFFF1F>();
}

Ref<NSColor> NSColor::keyboardFocusIndicatorColor() {
    return systemColor<0x1C71E080, 0x5AA2FA8C>();
}

bool NSColor::isEqual(const NSColor& other) const {
    // The exact types are compared because a system colour is an `NSColor` too; its `value_` is
    // only the light variant, and a plain colour could otherwise seem equal to it.
    const bool arePlain = typeid(*this) == typeid(NSColor) && typeid(other) == typeid(NSColor);
    return arePlain ? value_ == other.value_ : this == &other;
}

Ref<NSColor> NSColor::withAlphaComponent(CGFloat alpha) const {
    return make<NSColor>(cgColor().withAlpha(alpha));
}

Ref<NSColor> NSColor::resolved() const {
    return make<NSColor>(cgColor());
}

// Both colours are read at their present values. A fraction of 1.5 counts as 1.
Ref<NSColor> NSColor::blended(CGFloat fraction, const NSColor& other) const {
    return make<NSColor>(cgColor().blended(geometry::clampedToUnit(fraction), other.cgColor()));
}

Ref<NSColor> NSColor::highlight(CGFloat level) const {
    return blended(level, *white());
}

Ref<NSColor> NSColor::shadow(CGFloat level) const {
    return blended(level, *black());
}

CGFloat NSColor::whiteComponent() const {
    const CGColor color = cgColor();
    // Equals 0.2126 red + 0.7152 green + 0.0722 blue. In this form the differences vanish for a
    // grey, so 0.5 gives exactly 0.5 without rounding errors.
    return color.green + 0.2126 * (color.red - color.green) + 0.0722 * (color.blue - color.green);
}

// Each brightest channel has its own third of the colour circle, centred on 0 for red, 2 / 6 for
// green and 4 / 6 for blue. A grey has no hue and gives 0, which also avoids dividing by a chroma
// of zero.
CGFloat NSColor::hueComponent() const {
    const CGColor color = cgColor();
    const CGFloat chroma = brightest(color) - darkest(color);
    if (chroma == 0)
        return 0;
    // Adding 6 before the remainder wraps negative offsets round: (1, 0, 0.5) gives 6 - 0.5 = 5.5,
    // and so 0.917.
    if (color.red == brightest(color))
        return std::fmod(6 + (color.green - color.blue) / chroma, 6) / 6;
    if (color.green == brightest(color))
        return (2 + (color.blue - color.red) / chroma) / 6;
    return (4 + (color.red - color.green) / chroma) / 6;
}

// Equals (brightest - darkest) / brightest: (0.2, 0.4, 0.8) gives 1 - 0.25 = 0.75.
CGFloat NSColor::saturationComponent() const {
    const CGColor color = cgColor();
    return shortfall(darkest(color), color);
}

CGFloat NSColor::brightnessComponent() const {
    return brightest(cgColor());
}

// Cyan, magenta and yellow are what remains once black is taken out. For (0.2, 0.4, 0.8) black is
// 0.2, cyan 0.75, magenta 0.5 and yellow 0.
CGFloat NSColor::cyanComponent() const {
    return shortfall(redComponent(), cgColor());
}

CGFloat NSColor::magentaComponent() const {
    return shortfall(greenComponent(), cgColor());
}

CGFloat NSColor::yellowComponent() const {
    return shortfall(blueComponent(), cgColor());
}

// The context receives the value of this moment; a system colour must be set again after the
// appearance changes.
void NSColor::setFill() const {
    if (CGContext* context = NSGraphicsContext::currentCGContext())
        context->setFillColor(cgColor());
}

void NSColor::setStroke() const {
    if (CGContext* context = NSGraphicsContext::currentCGContext())
        context->setStrokeColor(cgColor());
}

void NSColor::set() const {
    setFill();
    setStroke();
}

void NSColor::encode(NSCoder& coder) const {
    encodeColor(coder, value_, "rgba");
}

// The base class reads the light value under "rgba", the key that `encode` writes it to through
// the base class.
NSSystemColor::NSSystemColor(NSCoder& coder) : NSColor(coder), dark_(decodeColor(coder, "darkRGBA")) {}

CGColor NSSystemColor::cgColor() const {
    // An appearance other than `darkAqua` gets the light value.
    return InterfaceEnvironment::current().appearance == NSAppearance::darkAqua ? dark_ : light();
}

bool NSSystemColor::isEqual(const NSColor& other) const {
    const auto* system = as<const NSSystemColor>(&other);
    // Both variants must match, whichever one is showing now.
    return system && system->light() == light() && system->dark_ == dark_;
}

// Changes both variants, so the result still follows the appearance; the base version would fix it
// at the present one.
Ref<NSColor> NSSystemColor::withAlphaComponent(CGFloat alpha) const {
    return make<NSSystemColor>(light().withAlpha(alpha), dark_.withAlpha(alpha));
}

void NSSystemColor::encode(NSCoder& coder) const {
    NSColor::encode(coder);
    encodeColor(coder, dark_, "darkRGBA");
}

bool isEqual(const Ref<NSColor>& first, const Ref<NSColor>& second) {
    // Comparing the pointers first settles two absent colours, so the dereference is reached only
    // when both exist.
    return first == second || (first && second && first->isEqual(*second));
}

}  // namespace NuvriUIKit
