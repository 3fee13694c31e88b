#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontConfig.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/text/NRUKAttributedStringBuilder.h"
#include "NuvriUIKit/text/NRUKAttributedTextXMLFactory.h"
#include "platform/views/NSView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace NuvriUIKit {

class NRUKCustomAttributeOperator;
class NRUKCustomAttributeOperatorManager;
class NRUKLabelLayoutManager;
class NRUKUnderlineDrawer;
class NSTextField;
class NSTextFieldCell;

/// What kind of whole number the height of a label's text is raised to.
enum class NRUKLayoutRoundingRule : std::uint8_t { none, even, odd };

/// Where the text sits in a label that is taller than it.
enum class NRUKLabelVerticalAlignment : std::uint8_t { top, center, bottom };

struct NRUKLabelDrawingOptions {
    bool fontSmoothing = true;
    bool fontAntialiasing = true;
};

/// A view that lays out and draws its own text. It asks for the width of the unbroken text, and for the height that the
/// text takes at the width it gets. A change that leaves its size and its baselines as they were causes no layout.
class NRUKLabel : public NSView {
public:
    using TextPadding = NRUKFontConfig::Offset;

    /// What new labels start with.
    static DesignToken<bool()> defaultUseNSTextFieldSync;
    static TextPadding defaultTopTextPadding() { return NRUKFontConfig::shared().labelTopOffset; }
    static TextPadding defaultBottomTextPadding() { return NRUKFontConfig::shared().labelBottomOffset; }

    explicit NRUKLabel(CGRect frame = {});
    void initWithCoder(NSCoder& coder) override;

    // Text

    /// The source text, which a new label does not have.
    const std::optional<NSAttributedString>& attributedString() const { return builder_.attributedString; }
    virtual void setAttributedString(std::optional<NSAttributedString> text);
    std::optional<std::string> string() const;
    virtual void setString(std::optional<std::string_view> text);

    /// The same, with the empty text for none.
    NSAttributedString attributedStringValue() const { return attributedString().value_or(NSAttributedString()); }
    void setAttributedStringValue(NSAttributedString text) { setAttributedString(std::move(text)); }
    std::string stringValue() const { return attributedStringValue().string(); }
    void setStringValue(std::string_view text) { setString(text); }

    /// The source text over the label's attributes: where both have one, the source wins.
    NSAttributedString builtAttributedString() const { return builder_.build(); }

    // Attributes

    /// Every change of an attribute comes through `setAttributes`, and a style's changes come all at once.
    const NRUKTextAttributes& attributes() const { return builder_.attributes; }
    virtual void setAttributes(NRUKTextAttributes attributes);
    NSTextAttributes makeStringAttributes() const { return attributes().makeStringAttributes(); }

    Ref<NSFont> font() const { return attributes().font; }
    virtual void setFont(Ref<NSFont> font) { set(&Attributes::font, std::move(font)); }
    Ref<NSColor> textColor() const { return attributes().textColor; }
    virtual void setTextColor(Ref<NSColor> color) { set(&Attributes::textColor, std::move(color)); }
    std::optional<NSUnderlineStyle> underline() const { return attributes().underline; }
    virtual void setUnderline(std::optional<NSUnderlineStyle> style) { set(&Attributes::underline, style); }
    Ref<NSColor> underlineColor() const { return attributes().underlineColor; }
    virtual void setUnderlineColor(Ref<NSColor> color) { set(&Attributes::underlineColor, std::move(color)); }
    std::optional<CGFloat> letterSpacing() const { return attributes().letterSpacing; }
    virtual void setLetterSpacing(std::optional<CGFloat> spacing) { set(&Attributes::letterSpacing, spacing); }
    std::optional<CGFloat> lineHeight() const { return attributes().lineHeight; }
    virtual void setLineHeight(std::optional<CGFloat> height) { set(&Attributes::lineHeight, height); }
    std::optional<NSTextAlignment> alignment() const { return attributes().alignment; }
    virtual void setAlignment(std::optional<NSTextAlignment> alignment) { set(&Attributes::alignment, alignment); }
    std::optional<NSLineBreakMode> lineBreakMode() const { return attributes().lineBreakMode; }
    virtual void setLineBreakMode(std::optional<NSLineBreakMode> mode) { set(&Attributes::lineBreakMode, mode); }
    std::optional<CGFloat> tighteningFactor() const { return attributes().tighteningFactor; }
    virtual void setTighteningFactor(std::optional<CGFloat> factor) { set(&Attributes::tighteningFactor, factor); }
    std::optional<bool> defaultTightening() const { return attributes().defaultTightening; }
    virtual void setDefaultTightening(std::optional<bool> tightens) { set(&Attributes::defaultTightening, tightens); }
    const std::optional<NSTextAttribute>& customAttribute() const { return attributes().customAttribute; }
    virtual void setCustomAttribute(std::optional<NSTextAttribute> attribute) {
        set(&Attributes::customAttribute, std::move(attribute));
    }

    /// The size of the font, or 0 without one. A new size is animated in a group that allows implicit animation.
    CGFloat animatableFontSize() const;
    virtual void setAnimatableFontSize(CGFloat size);

    /// Takes the alignment, the colour, the font and the letter spacing of `style`, and nothing else of it.
    void apply(const NRUKFontSettings& style);

    /// Renders `stringValue` as tag markup, which removes the tags from it. Malformed markup stays as it is.
    void apply(const NRUKTagStyles& stylesToTags, const NRUKFontSettings& defaultStyle);

    /// Takes the place of the shared operator for good. With none, no run of this label is replaced.
    void setCustomAttributeOperator(Ref<NRUKCustomAttributeOperator> attributeOperator);

    /// Gives a style a drawer, or takes it away. From then on the label asks none of the shared drawers.
    void setUnderlineDrawer(Ref<NRUKUnderlineDrawer> drawer, NSUnderlineStyle style);

    // Placing the text

    /// Layout hears of these three only with the next change of the text, its attributes or the frame.
    NRUKLayoutRoundingRule layoutRoundingRule() const { return layoutRoundingRule_; }
    virtual void setLayoutRoundingRule(NRUKLayoutRoundingRule rule);
    NRUKLabelVerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    virtual void setVerticalAlignment(NRUKLabelVerticalAlignment alignment);
    CGFloat lineFragmentPadding() const { return lineFragmentPadding_; }
    virtual void setLineFragmentPadding(CGFloat padding);

    NRUKLabelDrawingOptions drawingOptions() const { return drawingOptions_; }
    virtual void setDrawingOptions(NRUKLabelDrawingOptions options);

    /// Room around the text for the label's font. It counts only while `useNSTextFieldSync` is false.
    const TextPadding& topTextPadding() const { return topTextPadding_; }
    virtual void setTopTextPadding(TextPadding padding);
    const TextPadding& bottomTextPadding() const { return bottomTextPadding_; }
    virtual void setBottomTextPadding(TextPadding padding);

    /// Whether the text is placed as a text field places it: with the text field's offsets, and with one paragraph
    /// style throughout, in the label's alignment. Text with attachments never is, whatever was asked for.
    bool useNSTextFieldSync() const;
    void setUseNSTextFieldSync(bool synchronizes) { setShouldUseNSTextFieldSync(synchronizes); }
    bool shouldUseNSTextFieldSync() const { return shouldUseNSTextFieldSync_; }
    virtual void setShouldUseNSTextFieldSync(bool synchronizes);

    /// The room above and below the text, by the last measurement.
    virtual CGFloat verticalAlignmentTopOffset() const;
    virtual CGFloat verticalAlignmentBottomOffset() const;

    /// Where the text container lies in the label. The next two members work in the container's coordinates.
    CGPoint textContainerOrigin() const;
    virtual CGRect boundingRect(NSRange range) const;

    /// The offset of the character at a point or, when `rounding`, of its nearer edge. It is the length of the text to
    /// the right of it and below it, and 0 to the left and above.
    virtual std::size_t characterIndex(CGPoint point, bool rounding) const;

    /// Brings the text that is measured and drawn up to date.
    virtual void updateContainerLayout() const;
    virtual CGSize recalculateIntrinsicContentSize() const;

    // Standing in for a text field

    /// Also true for `NSTextField` itself, whose members a label has. It does not make a cast safe: `as` does that.
    template <class Class> bool isKindOf() const {
        if constexpr (std::is_same_v<Class, NSTextField>)
            return true;
        else
            return as<const Class>(this) != nullptr;
    }
    NSTextFieldCell* cell() const { return nullptr; }

    // NSView

    bool isFlipped() const override { return true; }
    void setFrame(CGRect frame) override;
    bool drawsAlikeAfterResize(CGSize oldSize) const override;
    CGSize intrinsicContentSize() const override { return recalculateIntrinsicContentSize(); }
    CGFloat firstBaselineOffsetFromTop() const override;
    CGFloat lastBaselineOffsetFromBottom() const override;
    void viewWillDraw() override;
    Ref<CABasicAnimation> animationForKey(std::string_view key) const override;
    NSAccessibilityValue accessibilityValue() const override;
    CGRect accessibilityFrameForRange(NSRange range) const override;
    std::optional<std::size_t> accessibilityCharacterIndexAtPoint(CGPoint point) const override;

protected:
    ~NRUKLabel() override;

    void didConstruct() override;
    virtual void setup();

    /// Lets the operators replace runs of the source text. Runs at every change of the text or its attributes.
    virtual void handleCustomTextAttribute();

    /// Whether a point of the text container lies on a character.
    bool isOnText(CGPoint point) const;

    void viewDidChangeEffectiveAppearance() override;
    void draw(const CGRect& dirtyRect) override;

private:
    using Attributes = NRUKTextAttributes;

    /// The text as it is measured and drawn.
    struct ShownText {
        NSAttributedString text{};
        CGSize unbrokenSize{};

        /// The last room in which the lines had to be broken, and their height in it.
        CGSize wrappedSize{};
        /// Whole points, which a float holds exactly.
        float syncLineSpacing{};
        /// The largest size of the text's fonts, which drawing asks for at every frame.
        float largestFontSize{};
        CGFloat syncDrawOffset{};
    };

    struct Measurement {
        CGSize intrinsicContentSize{};
        CGFloat textHeight{};
        CGFloat layoutRoundingOffset{};
        CGFloat firstBaseline{};
        CGFloat lastBaseline{};

        bool operator==(const Measurement&) const = default;
    };

    template <class Value> void set(Value Attributes::*field, Value value) {
        Attributes changed = attributes();
        changed.*field = std::move(value);
        setAttributes(std::move(changed));
    }

    void setFontSize(CGFloat size);
    void invalidateText();
    void discardBuiltText();
    void invalidateSizeIfChanged();
    bool keepsMeasurement(CGSize oldSize) const;
    void synchronizeWithTextField() const;
    CGFloat textHeight(CGFloat width) const;
    const Measurement& measurement() const;
    Ref<NSFont> baselineFont() const;
    NRUKLabelLayoutManager& layoutManager() const;

    mutable NRUKAttributedStringBuilder builder_;
    mutable ShownText shown_;
    mutable Measurement measurement_;

    /// Made when the text is first drawn or hit: most labels of a long form never are.
    mutable CompactRef<NRUKLabelLayoutManager> layoutManager_;
    CompactRef<NRUKCustomAttributeOperatorManager> customAttributeOperatorManager_;
    TextPadding topTextPadding_ = defaultTopTextPadding();
    TextPadding bottomTextPadding_ = defaultBottomTextPadding();
    CGFloat lineFragmentPadding_ = 0;
    NRUKLayoutRoundingRule layoutRoundingRule_ = NRUKLayoutRoundingRule::none;
    NRUKLabelVerticalAlignment verticalAlignment_ = NRUKLabelVerticalAlignment::center;
    NRUKLabelDrawingOptions drawingOptions_;
    bool shouldUseNSTextFieldSync_ = defaultUseNSTextFieldSync();
    mutable bool needsUpdateContainer_ = true;

    /// A setting has changed of which layout has not been told.
    bool owesInvalidation_ : 1 = false;
    mutable bool isMeasured_ : 1 = false;
    /// Read from the shown text once it is built, for measuring and drawing ask again and again. A long form has
    /// many labels, so that these take no room of their own.
    mutable bool shownTextHasAttachments_ : 1 = false;
    mutable bool shownTextWraps_ : 1 = false;
    mutable bool shownTextClips_ : 1 = false;
    /// The largest font size fits a float as it is; a size that does not is read from the runs again.
    mutable bool shownFontSizeIsExact_ : 1 = false;
};

}  // namespace NuvriUIKit
