#pragma once

#include "platform/core/NSCoder.h"
#include "platform/graphics/CGColor.h"

namespace NuvriUIKit {

/// An immutable sRGB colour. Everything it answers derives from `cgColor()`, which is asked anew at each use, so a
/// subclass that overrides that one member follows whatever it likes.
class NSColor : public NSObject, public NSCoding {
public:
    explicit NSColor(CGColor value = {}) : value_(value.clamped()) {}
    NSColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1) : NSColor(CGColor{red, green, blue, alpha}) {}

    explicit NSColor(NSCoder& coder);

    static Ref<NSColor> clear();
    static Ref<NSColor> black();
    static Ref<NSColor> white();
    static Ref<NSColor> gray();
    static Ref<NSColor> red();
    static Ref<NSColor> green();
    static Ref<NSColor> blue();

    /// The system colours follow the application's appearance.
    static Ref<NSColor> labelColor();
    static Ref<NSColor> placeholderTextColor();
    static Ref<NSColor> disabledControlTextColor();
    static Ref<NSColor> textColor();
    static Ref<NSColor> textBackgroundColor();
    static Ref<NSColor> selectedTextBackgroundColor();
    static Ref<NSColor> windowBackgroundColor();
    static Ref<NSColor> separatorColor();
    static Ref<NSColor> keyboardFocusIndicatorColor();

    /// The value at this moment.
    virtual CGColor cgColor() const { return value_; }

    /// Plain colours are equal when their components are. A colour of a subclass, whose value may change, equals only
    /// itself unless the subclass knows better.
    virtual bool isEqual(const NSColor& other) const;

    virtual Ref<NSColor> withAlphaComponent(CGFloat alpha) const;

    /// These give plain colours, fixed at the present value.
    Ref<NSColor> resolved() const;
    Ref<NSColor> blended(CGFloat fraction, const NSColor& other) const;
    Ref<NSColor> highlight(CGFloat level) const;
    Ref<NSColor> shadow(CGFloat level) const;

    CGFloat redComponent() const { return cgColor().red; }
    CGFloat greenComponent() const { return cgColor().green; }
    CGFloat blueComponent() const { return cgColor().blue; }
    CGFloat alphaComponent() const { return cgColor().alpha; }
    CGFloat whiteComponent() const;
    CGFloat hueComponent() const;
    CGFloat saturationComponent() const;
    CGFloat brightnessComponent() const;
    CGFloat cyanComponent() const;
    CGFloat magentaComponent() const;
    CGFloat yellowComponent() const;
    CGFloat blackComponent() const { return 1 - brightnessComponent(); }

    /// Make this the fill colour, the stroke colour or both of the current graphics context, if there is one.
    void setFill() const;
    void setStroke() const;
    void set() const;

    void encode(NSCoder& coder) const override;

private:
    CGColor value_;
};

/// One of the colours that the system has for each appearance.
class NSSystemColor final : public NSColor {
public:
    NSSystemColor(CGColor light, CGColor dark) : NSColor(light), dark_(dark.clamped()) {}
    explicit NSSystemColor(NSCoder& coder);

    CGColor cgColor() const override;
    bool isEqual(const NSColor& other) const override;
    Ref<NSColor> withAlphaComponent(CGFloat alpha) const override;
    void encode(NSCoder& coder) const override;

private:
    CGColor light() const { return NSColor::cgColor(); }

    CGColor dark_;
};

/// Whether both colours are absent, or both present and equal.
bool isEqual(const Ref<NSColor>& first, const Ref<NSColor>& second);

}  // namespace NuvriUIKit
