/*
 * Presents two images as one by forwarding to whichever suits the present appearance. Reads and
 * drawing go through current(), which asks isDarkMode() on every call, so no notification is
 * needed to switch. Most setters write to both images, so that a setting survives a change of
 * appearance. The constructors that take images or names fill a missing dark image with the other
 * one, so both pointers may refer to the same object.
 */
#include "NuvriUIKit/style/images/NRUKThemedImage.h"

#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/images/NRUKResourceManager.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/core/FatalError.h"

#include <utility>

namespace NuvriUIKit {
namespace {

constexpr std::string_view anyKey = "any";
constexpr std::string_view darkKey = "dark";

}  // namespace

NRUKThemedImage::NRUKThemedImage(Ref<NSImage> any, Ref<NSImage> dark)
    : any_(std::move(any)), dark_(dark ? std::move(dark) : any_) {
    if (!any_)
        fatalError("Use init(any:dark:) or init(any:dark:bundle:) or (init(image:colorsAny:colorsDark:");
}

NRUKThemedImage::NRUKThemedImage(std::string_view any, std::optional<std::string_view> dark, const Bundle& bundle)
    : any_(NRUKResourceManager::sharedManager().image(any, bundle)),
      dark_(NRUKResourceManager::sharedManager().image(dark.value_or(""), bundle)) {
    if (!any_)
        fatalError("Could not find any image");
    if (!dark_)
        dark_ = any_;
}

NRUKThemedImage::NRUKThemedImage(const NRUKVectorImage& image, const NRUKVectorImage::Colors& colorsAny,
                                 const std::optional<NRUKVectorImage::Colors>& colorsDark)
    : any_(NRUKVectorImageManager::shared().image(image, {.colors = colorsAny})),
      dark_(NRUKVectorImageManager::shared().image(image, {.colors = colorsDark.value_or(colorsAny)})) {}

NRUKThemedImage::NRUKThemedImage(NSCoder& coder)
    : any_(coder.decodeObject<NSImage>(anyKey)), dark_(coder.decodeObject<NSImage>(darkKey)) {
    if (any_ && dark_)
        return;
    coder.fail();
    // current() dereferences its choice unchecked, so a failed decoding still leaves an empty
    // image in both places.
    any_ = dark_ = make<NSImage>();
}

Ref<NRUKThemedImage> NRUKThemedImage::bySwapping(const NRUKThemedImage& image) {
    // The new object shares both images with the old one, so a setting made through either shows
    // in both.
    return make<NRUKThemedImage>(image.dark_, image.any_);
}

Ref<NSImage> NRUKThemedImage::copy() const {
    // When one image serves both appearances, passing null makes the constructor share the single
    // copy again, instead of making two that could drift apart.
    return make<NRUKThemedImage>(any_->copy(), dark_ == any_ ? nullptr : dark_->copy());
}

void NRUKThemedImage::encode(NSCoder& coder) const {
    coder.encodeObject(any_, anyKey);
    coder.encodeObject(dark_, darkKey);
}

void NRUKThemedImage::setSize(CGSize size) {
    any_->setSize(size);
    dark_->setSize(size);
}

void NRUKThemedImage::setName(std::string name) {
    // Only the image of the present appearance is named; after a switch, name() reads the other
    // one's.
    current().setName(std::move(name));
}

void NRUKThemedImage::setTemplate(bool isTemplate) {
    any_->setTemplate(isTemplate);
    dark_->setTemplate(isTemplate);
}

void NRUKThemedImage::setBackgroundColor(Ref<NSColor> color) {
    any_->setBackgroundColor(color);
    dark_->setBackgroundColor(std::move(color));
}

const std::optional<std::string>& NRUKThemedImage::accessibilityDescription() const {
    return current().accessibilityDescription();
}

void NRUKThemedImage::setAccessibilityDescription(std::optional<std::string> text) {
    any_->setAccessibilityDescription(text);
    dark_->setAccessibilityDescription(std::move(text));
}

void NRUKThemedImage::addRepresentation(Ref<Bitmap> bitmap) {
    current().addRepresentation(std::move(bitmap));
}

bool NRUKThemedImage::drawInContext(CGContext& context, const CGRect& rect,
                                    const NSImageDrawingOptions& options) const {
    return current().drawInContext(context, rect, options);
}

NSImage& NRUKThemedImage::current() const {
    return isDarkMode() ? *dark_ : *any_;
}

Ref<NSImage> swappedNRUKThemedImage(const Ref<NSImage>& image) {
    if (const auto* themed = as<NRUKThemedImage>(image))
        return NRUKThemedImage::bySwapping(*themed);
    return image;
}

}  // namespace NuvriUIKit
