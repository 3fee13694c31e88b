#pragma once

#include "NuvriUIKit/style/icons/NRUKDegreesRotation.h"
#include "platform/core/Callback.h"
#include "platform/core/NSObject.h"
#include "platform/graphics/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

class NSColor;

/// An icon drawn by code, at any size and in any colours. It never changes: every modifier gives a new image.
/// `NRUKVectorImageManager` turns it into an `NSImage`.
class NRUKVectorImage : public NSObject {
public:
    using Colors = std::vector<Ref<NSColor>>;

    /// Empty margins inside the output image. Leading is on the left until the image is mirrored.
    struct Insets {
        int top{};
        int leading{};
        int bottom{};
        int trailing{};

        static constexpr Insets zero() { return {}; }

        bool operator==(const Insets&) const = default;
    };

    /// The size of the output image in points, and how the drawing is placed in it.
    struct Canvas {
        int width{};
        int height{};
        Insets insets{};
        NRUKDegreesRotation rotation{};
        bool flipX{};
        bool flipY{};
        /// Keeps the drawing from being mirrored in right-to-left layout.
        bool ignoreInvertedInterface{};

        bool operator==(const Canvas&) const = default;
    };

    using CanvasEditor = Callback<void(Canvas&)>;

    /// Draws the upright, unmirrored icon into `rect` of the current graphics context, whose y axis points up, and
    /// tells whether it did. Line widths are to be multiplied by `strokeScale`.
    using DrawingHandler = Callback<bool(CGRect rect, const Colors& colors, CGFloat strokeScale)>;

    /// What becomes of an image in right-to-left layout.
    struct RightToLeft {
        bool flipForRTL = true;
        /// Rendered in place of the image.
        Ref<NRUKVectorImage> flippedVariant{};
    };

    /// The name stands for the drawing in the renderer's cache, so different drawings need different names. The canvas
    /// starts at the design size; `editCanvas` may be empty.
    NRUKVectorImage(std::string name, int designWidth, int designHeight, Colors colors, const CanvasEditor& editCanvas,
                    DrawingHandler drawingHandler);
    NRUKVectorImage(std::string name, int designWidth, int designHeight, Colors colors, const RightToLeft& rightToLeft,
                    DrawingHandler drawingHandler);

    /// Takes opaque colours written 0xRRGGBB.
    NRUKVectorImage(std::string name, int designWidth, int designHeight, const std::vector<std::uint32_t>& colors,
                    DrawingHandler drawingHandler);

    const std::string& name() const { return name_; }
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }
    int width() const { return canvas_.width; }
    int height() const { return canvas_.height; }
    const Canvas& canvas() const { return canvas_; }
    const Colors& colors() const { return colors_; }
    const DrawingHandler& drawingHandler() const { return drawingHandler_; }
    NRUKVectorImage* flippedVariant() const { return flippedVariant_.get(); }

    /// Whether a modifier made this image.
    bool alias() const { return alias_; }

    /// Whether lines grow and shrink with the drawing.
    bool scaleStroke() const { return scaleStroke_; }

    Ref<NRUKVectorImage> aliased() const;
    Ref<NRUKVectorImage> withColors(Colors colors) const;
    /// Puts `color` in the place of each of the colours.
    Ref<NRUKVectorImage> withColor(const Ref<NSColor>& color) const;
    Ref<NRUKVectorImage> withScaleStroke(bool scaleStroke) const;
    Ref<NRUKVectorImage> withSize(int width, int height) const;
    Ref<NRUKVectorImage> withSize(int size) const { return withSize(size, size); }
    Ref<NRUKVectorImage> withRotation(NRUKDegreesRotation rotation) const;
    Ref<NRUKVectorImage> withInsets(Insets insets) const;
    Ref<NRUKVectorImage> withCanvas(const Canvas& canvas) const;
    Ref<NRUKVectorImage> usingCanvas(const CanvasEditor& editCanvas) const;

    /// The framework's icons. Each call makes a new image in the theme's current colours. The checked and the partial
    /// check box take two colours, for the box and for the mark; the others take one. With fewer they draw nothing.
    static Ref<NRUKVectorImage> ic24ControlsChevronLeft();
    static Ref<NRUKVectorImage> ic24ControlsChevronRight();
    static Ref<NRUKVectorImage> ic7x12ControlsExpandMore();
    static Ref<NRUKVectorImage> ic18Clear();
    static Ref<NRUKVectorImage> ic24Search();
    static Ref<NRUKVectorImage> ic24Calendar();
    static Ref<NRUKVectorImage> ic24ToggleVisibilityOn();
    static Ref<NRUKVectorImage> ic24ToggleVisibilityOff();
    static Ref<NRUKVectorImage> ic24ControlsMoreHoriz();
    static Ref<NRUKVectorImage> ic16x4ControlsMoreHoriz();
    static Ref<NRUKVectorImage> ic24ControlsClose();
    static Ref<NRUKVectorImage> ic14ControlsClose();
    static Ref<NRUKVectorImage> ic24ControlsRadiobuttonChecked();
    static Ref<NRUKVectorImage> ic24ControlsRadiobuttonUnchecked();
    static Ref<NRUKVectorImage> ic18ControlsCheckboxChecked();
    static Ref<NRUKVectorImage> ic18ControlsCheckboxPartial();
    static Ref<NRUKVectorImage> ic18ControlsCheckboxUnchecked();

    static std::vector<std::string_view> iconNames();

    /// One of the icons above; none for any other name.
    static Ref<NRUKVectorImage> iconNamed(std::string_view name);

    /// The makings of the icons that controls assemble in colours of their own.
    static void ic7x12ControlsExpandMoreCanvas(Canvas& canvas);
    static DrawingHandler ic7x12ControlsExpandMoreDrawingHandler();
    static DrawingHandler ic24SearchDrawingHandler();
    static DrawingHandler ic24CalendarDrawingHandler();
    static DrawingHandler ic24ToggleVisibilityOnDrawingHandler();
    static DrawingHandler ic24ToggleVisibilityOffDrawingHandler();
    static DrawingHandler ic18ControlsCheckboxUncheckedDrawingHandler();

private:
    void adoptFlippedVariant(const NRUKVectorImage* variant);

    std::string name_;
    int designWidth_;
    int designHeight_;
    Canvas canvas_;
    bool alias_ = false;
    bool scaleStroke_ = false;
    Colors colors_;
    Ref<NRUKVectorImage> flippedVariant_;
    DrawingHandler drawingHandler_;
};

}  // namespace NuvriUIKit

template <> struct std::hash<NuvriUIKit::NRUKVectorImage::Insets> {
    std::size_t operator()(const NuvriUIKit::NRUKVectorImage::Insets& insets) const noexcept;
};

template <> struct std::hash<NuvriUIKit::NRUKVectorImage::Canvas> {
    std::size_t operator()(const NuvriUIKit::NRUKVectorImage::Canvas& canvas) const noexcept;
};
