/*
 * Keeps a source text and a set of attributes in `builder_`, and holds the text that is measured
 * and drawn in step with both. Changes of either meet in `invalidateText`: operators may first
 * replace runs of the source, then the built text is dropped, then the size is compared. Drawing
 * and accessibility both place the text by `textContainerOrigin`, so they agree on where it lies.
 * Changes that touch only the look, such as the drawing options, ask for a redraw and skip the
 * size check.
 */
#include "NuvriUIKit/text/NRUKLabel.h"

#include "NuvriUIKit/text/NRUKCustomAttributeOperator.h"
#include "NuvriUIKit/text/internal/NRUKLabelLayoutManager.h"
#include "platform/core/NSCoder.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/NSAnimationContext.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {
namespace {

constexpr std::string_view fontSizeKey = "_animatableFontSize";

}  // namespace

// Constant initialization makes the token ready before the constructors of static objects run. A
// label reads it once, while it is constructed, so a later change reaches only new labels.
constinit DesignToken<bool()> NRUKLabel::defaultUseNSTextFieldSync{[] { return true; }};

NRUKLabel::NRUKLabel(CGRect frame) : NSView(frame) {}

NRUKLabel::~NRUKLabel() = default;

void NRUKLabel::initWithCoder(NSCoder& coder) {
    NSView::initWithCoder(coder);
    if (const auto text = coder.decodeString("stringValue"))
        setStringValue(*text);
}

// `setup` is virtual, and a call from the constructor would not reach an override in a subclass.
void NRUKLabel::didConstruct() {
    NSView::didConstruct();
    setup();
}

void NRUKLabel::setup() {
    NRUKTextAttributes stock = attributes();
    stock.alignment = NSTextAlignment::natural;
    stock.lineBreakMode = NSLineBreakMode::byWordWrapping;
    // Both values go in with one call, so the text is invalidated once. The other attributes keep
    // what the builder started with.
    setAttributes(std::move(stock));

    setTranslatesAutoresizingMaskIntoConstraints(false);
    setContentHuggingPriority(250, NSLayoutOrientation::horizontal);
    setContentHuggingPriority(750, NSLayoutOrientation::vertical);
    setContentCompressionResistancePriority(750, NSLayoutOrientation::horizontal);
    setContentCompressionResistancePriority(750, NSLayoutOrientation::vertical);
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::staticText);
}

void NRUKLabel::setAttributedString(std::optional<NSAttributedString> text) {
    builder_.attributedString = std::move(text);
    invalidateText();
}

std::optional<std::string> NRUKLabel::string() const {
    return attributedString() ? std::optional(attributedString()->string()) : std::nullopt;
}

// No text and empty text stay apart: `nullopt` leaves the label without a source, and
// accessibility then reports no value, while an empty string is reported as one.
void NRUKLabel::setString(std::optional<std::string_view> text) {
    setAttributedString(text ? std::optional(NSAttributedString(*text)) : std::nullopt);
}

// Equal attributes still get the size check, but the operators do not run and the built text is
// kept.
void NRUKLabel::setAttributes(NRUKTextAttributes attributes) {
    // A control restyles its labels at every change of state, and most states look alike.
    if (attributes == builder_.attributes)
        return invalidateSizeIfChanged();
    builder_.attributes = std::move(attributes);
    invalidateText();
}

void NRUKLabel::invalidateText() {
    // Keeps the label alive to the end of the method, even if an operator or an override lets go
    // of the last other reference.
    const Ref keep = this;
    // Comes first because it can change the source: a size taken before it would belong to runs
    // that are about to be replaced.
    handleCustomTextAttribute();
    discardBuiltText();
    invalidateSizeIfChanged();
}

void NRUKLabel::discardBuiltText() {
    builder_.attributedStringCache.reset();
    needsUpdateContainer_ = true;
    setNeedsDisplay();
}

void NRUKLabel::handleCustomTextAttribute() {
    const auto& manager = customAttributeOperatorManager_ ? *customAttributeOperatorManager_
                                                          : NRUKCustomAttributeOperatorManager::shared();
    if (auto replaced = manager.replacingRuns(attributedStringValue())) {
        // Goes straight to the builder, since `setAttributedString` would lead back here through
        // `invalidateText`. The result becomes the source itself, so `string` returns it and the
        // label does not keep the former runs.
        builder_.attributedString = std::move(replaced);
        discardBuiltText();
        invalidateSizeIfChanged();
    }
}

CGFloat NRUKLabel::animatableFontSize() const {
    return font() ? font()->pointSize() : 0;
}

// The start is read after the running animation is cancelled, so the new one sets out from the
// size the font has then. Without a font `setFontSize` does nothing, and the call leaves the label
// as it was.
void NRUKLabel::setAnimatableFontSize(CGFloat size) {
    cancelAnimation(fontSizeKey);
    animator().set(fontSizeKey, &NRUKLabel::setFontSize, {.from = animatableFontSize(), .to = size});
}

void NRUKLabel::setFontSize(CGFloat size) {
    if (font() && font()->pointSize() != size)
        setFont(font()->withSize(size));
}

// An animation found by the base class wins. Otherwise the key gets a plain one while the current
// group allows implicit animation, and null outside such a group.
Ref<CABasicAnimation> NRUKLabel::animationForKey(std::string_view key) const {
    if (auto animation = NSView::animationForKey(key))
        return animation;
    return NSAnimationContext::current().allowsImplicitAnimation() ? make<CABasicAnimation>() : nullptr;
}

void NRUKLabel::apply(const NRUKFontSettings& style) {
    NRUKTextAttributes styled = attributes();
    styled.alignment = style.alignment;
    styled.textColor = style.color;
    styled.font = style.font();
    styled.letterSpacing = style.spacing;
    setAttributes(std::move(styled));
}

// Works from the plain string, so attributes of the old source text are lost, and a second call no
// longer finds the tags that the first removed. The paragraph style takes the label's alignment
// and line break mode because attributes in the source win over the label's.
void NRUKLabel::apply(const NRUKTagStyles& stylesToTags, const NRUKFontSettings& defaultStyle) {
    NSParagraphStyle paragraph;
    paragraph.alignment = alignment().value_or(paragraph.alignment);
    paragraph.lineBreakMode = lineBreakMode().value_or(paragraph.lineBreakMode);
    setAttributedStringValue(
        NRUKAttributedTextXMLFactory::createAttributedOrRawText(stringValue(), stylesToTags, defaultStyle, paragraph));
}

// Runs that an earlier operator replaced stay replaced, because the source text itself was
// changed.
void NRUKLabel::setCustomAttributeOperator(Ref<NRUKCustomAttributeOperator> attributeOperator) {
    customAttributeOperatorManager_ = make<NRUKCustomAttributeOperatorManager>();
    customAttributeOperatorManager_->setOperator(std::move(attributeOperator));
    invalidateText();
}

void NRUKLabel::setUnderlineDrawer(Ref<NRUKUnderlineDrawer> drawer, NSUnderlineStyle style) {
    layoutManager().underlineDrawerManager().setUnderlineDrawer(std::move(drawer), style);
    invalidateText();
}

void NRUKLabel::setDrawingOptions(NRUKLabelDrawingOptions options) {
    drawingOptions_ = options;
    setNeedsDisplay();
}

// The operators do not run and the size is not checked: an appearance changes colours, which take
// no room.
void NRUKLabel::viewDidChangeEffectiveAppearance() {
    NSView::viewDidChangeEffectiveAppearance();
    discardBuiltText();
}

void NRUKLabel::draw(const CGRect&) {
    CGContext* context = NSGraphicsContext::currentCGContext();
    if (!context)
        return;
    // Puts the context's settings back at the end of the scope, so the font options do not leak
    // into what is drawn next.
    const CGContext::SavedState saved(*context);
    context->setShouldSubpixelPositionFonts(true);
    context->setShouldSmoothFonts(drawingOptions_.fontSmoothing);
    context->setShouldAntialias(drawingOptions_.fontAntialiasing);
    NRUKLabelLayoutManager& text = layoutManager();
    text.drawGlyphs(text.glyphRange(), textContainerOrigin());
}

NSAccessibilityValue NRUKLabel::accessibilityValue() const {
    return attributedString() ? NSAccessibilityValue(stringValue()) : NSAccessibilityValue();
}

CGRect NRUKLabel::accessibilityFrameForRange(NSRange range) const {
    if (!window())
        return {};
    const CGPoint origin = textContainerOrigin();
    // Goes from the container to the label, then to the window, which `nullptr` stands for, and
    // then to the screen. With the origin at (0, 3), a box at (4, 2) in the container lies at (4,
    // 5) in the label.
    return window()->convertToScreen(convertTo(boundingRect(range).offsetBy(origin.x, origin.y), nullptr));
}

std::optional<std::size_t> NRUKLabel::accessibilityCharacterIndexAtPoint(CGPoint point) const {
    if (!window())
        return {};
    const CGPoint inText = convertFrom(window()->convertFromScreen(point), nullptr) - textContainerOrigin();
    // `characterIndex` answers for points beside the text too, with 0 or the length, so those are
    // ruled out first. Without rounding it gives the character under the point, not the nearer
    // edge.
    return isOnText(inText) ? std::optional(characterIndex(inText, false)) : std::nullopt;
}

}  // namespace NuvriUIKit
