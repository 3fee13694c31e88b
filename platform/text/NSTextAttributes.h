#pragma once

#include "platform/text/NSFont.h"
#include "platform/text/NSParagraphStyle.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace NuvriUIKit {

class NSColor;
class NSImage;

/// A kind of line, which may be combined with a pattern and with `byWord`: `single | patternDot`.
enum class NSUnderlineStyle : std::uint16_t {
    none = 0,
    single = 0x1,
    thick = 0x2,
    double_ = 0x9,
    patternDot = 0x100,
    patternDash = 0x200,
    patternDashDot = 0x300,
    patternDashDotDot = 0x400,
    byWord = 0x8000,
};

constexpr NSUnderlineStyle operator|(NSUnderlineStyle a, NSUnderlineStyle b) {
    return NSUnderlineStyle(std::uint16_t(a) | std::uint16_t(b));
}

/// An image that stands in the text in the place of a U+FFFC.
struct NSTextAttachment {
    static constexpr std::string_view character = "\uFFFC";

    Ref<NSImage> image{};

    /// The image's place, with y pointing up from the baseline. When empty, the image stands on it at its own size.
    CGRect bounds{};

    bool operator==(const NSTextAttachment&) const = default;
};

// The keys by which an `NSTextAttribute` names the fields of `NSTextAttributes`.
inline constexpr char NSFontAttributeName[] = "NSFont";
inline constexpr char NSForegroundColorAttributeName[] = "NSColor";
inline constexpr char NSBackgroundColorAttributeName[] = "NSBackgroundColor";
inline constexpr char NSParagraphStyleAttributeName[] = "NSParagraphStyle";
inline constexpr char NSKernAttributeName[] = "NSKern";
inline constexpr char NSUnderlineStyleAttributeName[] = "NSUnderline";
inline constexpr char NSUnderlineColorAttributeName[] = "NSUnderlineColor";
inline constexpr char NSFontTraitsAttribute[] = "NSFontTraits";
inline constexpr char NSAttachmentAttributeName[] = "NSAttachment";

/// With an `NSWritingDirection`, sets a run apart as an isolate: the text around it orders it as one neutral character,
/// and within it the text is ordered as a paragraph of that direction, or of its first letter's for `natural`. The
/// string itself holds no marks for it.
inline constexpr char NSWritingDirectionAttributeName[] = "NSWritingDirection";

/// A value of any copyable type. Values are equal when their type's `==` says so; a type without one equals nothing.
class NSAttributeValue {
public:
    NSAttributeValue() = default;
    NSAttributeValue(const char* text) : NSAttributeValue(std::string(text)) {}

    template <class T> NSAttributeValue(T value) : value_(std::move(value)), equal_(&equal<T>) {}

    template <class T> NSAttributeValue(Ref<T> object) : value_(Ref<NSObject>(object)), equal_(&equal<Ref<NSObject>>) {}

    /// The value when it is exactly a `T`. References are read with `object`.
    template <class T> const T* get() const { return std::any_cast<T>(&value_); }

    template <class T> T* object() const {
        const auto* object = get<Ref<NSObject>>();
        return object ? as<T>(*object) : nullptr;
    }

    /// The value when it is a `double`, a `float` or an `int`.
    std::optional<double> number() const;

    bool operator==(const NSAttributeValue& other) const {
        return value_.type() == other.value_.type() && (!equal_ || equal_(*this, other));
    }

private:
    template <class T> static bool equal(const NSAttributeValue& a, const NSAttributeValue& b) {
        if constexpr (std::equality_comparable<T>)
            return *a.get<T>() == *b.get<T>();
        else
            return false;
    }

    std::any value_;
    bool (*equal_)(const NSAttributeValue&, const NSAttributeValue&) = nullptr;
};

/// One attribute, named by a standard key or by one of the host's own.
struct NSTextAttribute {
    std::string key{};
    NSAttributeValue value{};

    bool operator==(const NSTextAttribute&) const = default;
};

/// How a run of text looks. What is absent has its default: the system font, in black, in the default paragraph style.
struct NSTextAttributes {
    Ref<NSFont> font{};
    Ref<NSColor> foregroundColor{};
    Ref<NSColor> backgroundColor{};
    std::optional<NSParagraphStyle> paragraphStyle{};

    /// Room added to each character, in points.
    std::optional<CGFloat> kern{};
    std::optional<NSUnderlineStyle> underlineStyle{};
    Ref<NSColor> underlineColor{};

    /// Traits that the text is set with besides those of its font.
    std::optional<NSFontSymbolicTraits> fontTraits{};

    /// Every attribute that has no field above, one for each key. Write it through `set`.
    std::vector<NSTextAttribute> custom{};

    /// Replaces the attribute of that key. A standard key reaches its field; with a value of the wrong type it empties
    /// the field, and the value is carried in `custom` without effect.
    void set(const NSTextAttribute& attribute);

    /// Takes over every attribute that `other` has, and keeps the rest.
    void add(const NSTextAttributes& other);

    /// Every attribute that is present, by key: the fields in their order, then the custom ones.
    std::vector<NSTextAttribute> all() const;

    const NSAttributeValue* customValue(std::string_view key) const;
    const NSTextAttachment* attachment() const;
    const NSWritingDirection* isolatedDirection() const;

    /// Fonts and colours compare by value.
    bool operator==(const NSTextAttributes& other) const;
};

/// Attributes that never change, shared by the runs that look alike: the texts of a window come in a few styles, and
/// a copy of the attributes in every run would hold its fonts and colours once more. It reads as the attributes.
class SharedTextAttributes {
public:
    /// The defaults.
    SharedTextAttributes() = default;

    /// Shares the block of equal attributes made lately, if it is still in use.
    explicit SharedTextAttributes(NSTextAttributes attributes);

    SharedTextAttributes(const SharedTextAttributes& other) noexcept : block_(other.block_) {
        if (block_)
            ++block_->references;
    }
    SharedTextAttributes(SharedTextAttributes&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SharedTextAttributes& operator=(SharedTextAttributes other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedTextAttributes() { release(); }

    const NSTextAttributes& operator*() const { return block_ ? block_->attributes : defaults(); }
    const NSTextAttributes* operator->() const { return &**this; }
    operator const NSTextAttributes&() const { return **this; }

    bool operator==(const SharedTextAttributes& other) const { return block_ == other.block_ || **this == *other; }
    bool operator==(const NSTextAttributes& other) const { return **this == other; }

private:
    struct Block {
        NSTextAttributes attributes;
        std::uint32_t references = 1;
        /// Where the block may be found again.
        std::uint32_t slot = 0;
    };

    static const NSTextAttributes& defaults();
    void release() noexcept;

    Block* block_ = nullptr;
};

}  // namespace NuvriUIKit
