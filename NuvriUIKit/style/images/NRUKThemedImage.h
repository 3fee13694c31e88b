#pragma once

#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "platform/core/Bundle.h"
#include "platform/core/NSCoder.h"
#include "platform/graphics/NSImage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

/// An image that is one of two, chosen at each use by the application's appearance. It holds the very images that it
/// is given, and a setting changes both of them; the name and the representations are those of the present one alone.
class NRUKThemedImage : public NSImage {
public:
    /// Without a dark image, `any` serves both appearances.
    explicit NRUKThemedImage(Ref<NSImage> any, Ref<NSImage> dark = nullptr);

    /// Looks the names up through `NRUKResourceManager`, and stops the process if `any` finds no image.
    NRUKThemedImage(std::string_view any, std::optional<std::string_view> dark, const Bundle& bundle);

    /// Renders `image` once for each appearance.
    NRUKThemedImage(const NRUKVectorImage& image, const NRUKVectorImage::Colors& colorsAny,
                    const std::optional<NRUKVectorImage::Colors>& colorsDark = {});

    /// Fails the coder unless it holds an image under both "any" and "dark".
    explicit NRUKThemedImage(NSCoder& coder);

    static Ref<NRUKThemedImage> bySwapping(const NRUKThemedImage& image);

    const Ref<NSImage>& anyImage() const { return any_; }
    const Ref<NSImage>& darkImage() const { return dark_; }

    /// A themed image of copies of the two.
    Ref<NSImage> copy() const override;
    void encode(NSCoder& coder) const override;

    CGSize size() const override { return current().size(); }
    void setSize(CGSize size) override;
    const std::string& name() const override { return current().name(); }
    void setName(std::string name) override;
    bool isTemplate() const override { return current().isTemplate(); }
    void setTemplate(bool isTemplate) override;
    Ref<NSColor> backgroundColor() const override { return current().backgroundColor(); }
    void setBackgroundColor(Ref<NSColor> color) override;
    const std::optional<std::string>& accessibilityDescription() const override;
    void setAccessibilityDescription(std::optional<std::string> text) override;

    const std::vector<Ref<Bitmap>>& representations() const override { return current().representations(); }
    void addRepresentation(Ref<Bitmap> bitmap) override;
    void removeRepresentation(const Bitmap& bitmap) override { current().removeRepresentation(bitmap); }
    Ref<Bitmap> bestRepresentation(CGFloat scale) const override { return current().bestRepresentation(scale); }

    bool isValid() const override { return current().isValid(); }
    bool drawInContext(CGContext& context, const CGRect& rect,
                       const NSImageDrawingOptions& options = {}) const override;

private:
    NSImage& current() const;

    Ref<NSImage> any_;
    Ref<NSImage> dark_;
};

/// A themed image with its two images exchanged; any other image as it is.
Ref<NSImage> swappedNRUKThemedImage(const Ref<NSImage>& image);

}  // namespace NuvriUIKit
