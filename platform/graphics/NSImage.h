#pragma once

#include "platform/core/Callback.h"
#include "platform/core/NSCoder.h"
#include "platform/graphics/CGContext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

class Bundle;
class NSColor;

struct NSImageDrawingOptions {
    /// The part of the image to draw, in its own points; all of it when empty.
    CGRect from{};
    CGBlendMode operation = CGBlendMode::normal;
    CGFloat fraction = 1;
    /// Says that y points down in the context, so that the image comes out upright.
    bool flipped{};
    /// The colour that a template image takes; other images ignore it.
    std::optional<CGColor> templateColor{};
};

/// A picture with a size in points, made of bitmaps at one or more scales or drawn by a function. The function runs at
/// every use, so such an image is sharp at any scale and follows the appearance.
class NSImage : public NSObject, public NSCoding {
public:
    /// Draws into the current graphics context, within the given rectangle, and tells whether it could.
    using DrawingHandler = Callback<bool(CGRect)>;

    explicit NSImage(CGSize size = {});
    explicit NSImage(Ref<Bitmap> bitmap);
    NSImage(CGSize size, bool flipped, DrawingHandler drawingHandler);
    explicit NSImage(NSCoder& coder);

    /// Reads an image file, along with its "@2x" and "@3x" neighbours. None when no such file can be decoded.
    static Ref<NSImage> contentsOfFile(const std::string& path);

    /// An image with the same content and settings, which can be changed without touching this one.
    virtual Ref<NSImage> copy() const;

    /// The content stretches to a new size.
    virtual CGSize size() const { return size_; }
    virtual void setSize(CGSize size) { size_ = size; }

    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    /// Of a template image only the shape counts: whoever shows it chooses the colour.
    virtual bool isTemplate() const { return isTemplate_; }
    virtual void setTemplate(bool isTemplate) { isTemplate_ = isTemplate; }

    /// Fills the image's rectangle behind its content.
    virtual Ref<NSColor> backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(Ref<NSColor> color) { backgroundColor_ = std::move(color); }

    virtual const std::optional<std::string>& accessibilityDescription() const { return description_; }
    virtual void setAccessibilityDescription(std::optional<std::string> text) { description_ = std::move(text); }

    virtual const std::vector<Ref<Bitmap>>& representations() const { return representations_; }

    /// An image without a size takes that of its first bitmap.
    virtual void addRepresentation(Ref<Bitmap> bitmap);
    virtual void removeRepresentation(const Bitmap& bitmap);

    /// The smallest bitmap with at least `scale` pixels to the point, else the largest; none without bitmaps.
    virtual Ref<Bitmap> bestRepresentation(CGFloat scale) const;

    /// Whether there is anything to draw.
    virtual bool isValid() const;

    /// Stretches the image over `rect` and tells whether it was drawn. Every other way of drawing comes here.
    virtual bool drawInContext(CGContext& context, const CGRect& rect, const NSImageDrawingOptions& options = {}) const;

    /// Draws into the current graphics context, upright even where that is flipped.
    bool draw(const CGRect& rect, NSImageDrawingOptions options = {}) const;

    /// The image as it looks now, in new pixels.
    Ref<Bitmap> bitmap(CGFloat scale = 1) const;

    /// An image that is drawn by a function goes into the archive as bitmaps of its present look.
    void encode(NSCoder& coder) const override;

private:
    bool drawContent(CGContext& context) const;
    std::vector<Ref<Bitmap>> contentAsBitmaps() const;

    CGSize size_;
    std::vector<Ref<Bitmap>> representations_;
    DrawingHandler drawingHandler_;
    CGSize drawingSize_;
    Ref<NSColor> backgroundColor_;
    std::string name_;
    std::optional<std::string> description_;
    bool drawsFlipped_ = false;
    bool isTemplate_ = false;
};

/// The image in the bundle's file of that name, which may lack its extension. An image whose name ends in "Template" is
/// a template.
Ref<NSImage> imageForResource(const Bundle& bundle, std::string_view name);

}  // namespace NuvriUIKit
