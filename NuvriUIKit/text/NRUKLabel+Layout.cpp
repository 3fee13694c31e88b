#include "NuvriUIKit/text/NRUKLabel.h"
#include "NuvriUIKit/text/NRUKNSAttributedString+Extensions.h"
#include "NuvriUIKit/text/internal/NRUKLabelLayoutManager.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

// How far accents, swashes and the letters of fallback fonts may reach out of their line, in font sizes.
constexpr CGFloat inkReach = 0.3;

CGFloat rounded(CGFloat height, NRUKLayoutRoundingRule rule) {
    switch (rule) {
    case NRUKLayoutRoundingRule::even: return 2 * std::ceil(height / 2);
    case NRUKLayoutRoundingRule::odd: return 2 * std::floor(height / 2) + 1;
    case NRUKLayoutRoundingRule::none: break;
    }
    return height;
}

CGFloat shareOfRoomAbove(NRUKLabelVerticalAlignment alignment) {
    switch (alignment) {
    case NRUKLabelVerticalAlignment::center: return 0.5;
    case NRUKLabelVerticalAlignment::bottom: return 1;
    case NRUKLabelVerticalAlignment::top: break;
    }
    return 0;
}

template <class Predicate> bool anyParagraph(const NSAttributedString& text, Predicate holds) {
    return std::ranges::any_of(text.runs(), [&](const NSAttributedString::Run& run) {
        return holds(run.attributes->paragraphStyle.value_or(NSParagraphStyle()));
    });
}

bool wraps(const NSAttributedString& text) {
    return anyParagraph(text, [](const NSParagraphStyle& style) { return style.wraps(); });
}

bool clips(const NSAttributedString& text) {
    return anyParagraph(text, [](const auto& style) { return style.lineBreakMode == NSLineBreakMode::byClipping; });
}

CGFloat largestFontSize(const NSAttributedString& text) {
    CGFloat largest = 0;
    for (const NSAttributedString::Run& run : text.runs())
        largest = std::max(largest, run.attributes->font ? run.attributes->font->pointSize() : NSFont::systemFontSize);
    return largest;
}

}  // namespace

void NRUKLabel::setLayoutRoundingRule(NRUKLayoutRoundingRule rule) {
    owesInvalidation_ |= std::exchange(layoutRoundingRule_, rule) != rule;
    setNeedsDisplay();
}

void NRUKLabel::setVerticalAlignment(NRUKLabelVerticalAlignment alignment) {
    owesInvalidation_ |= std::exchange(verticalAlignment_, alignment) != alignment;
    setNeedsDisplay();
}

void NRUKLabel::setLineFragmentPadding(CGFloat padding) {
    owesInvalidation_ |= std::exchange(lineFragmentPadding_, padding) != padding;
}

void NRUKLabel::setTopTextPadding(TextPadding padding) {
    topTextPadding_ = std::move(padding);
    invalidateSizeIfChanged();
    setNeedsDisplay();
}

void NRUKLabel::setBottomTextPadding(TextPadding padding) {
    bottomTextPadding_ = std::move(padding);
    invalidateSizeIfChanged();
    setNeedsDisplay();
}

bool NRUKLabel::useNSTextFieldSync() const {
    if (!shouldUseNSTextFieldSync_)
        return false;
    return needsUpdateContainer_ ? !builder_.build().containsAttachments() : !shownTextHasAttachments_;
}

void NRUKLabel::setShouldUseNSTextFieldSync(bool synchronizes) {
    shouldUseNSTextFieldSync_ = synchronizes;
    discardBuiltText();
    invalidateSizeIfChanged();
}

void NRUKLabel::setFrame(CGRect frame) {
    const CGSize oldSize = this->frame().size;
    NSView::setFrame(frame);
    if (!keepsMeasurement(oldSize))
        invalidateSizeIfChanged();
}

// The measurement hangs on the frame only through its height and through the height that the text takes at its width,
// so a label that moves, or grows wider without the text wrapping otherwise, is spared measuring its text again.
bool NRUKLabel::keepsMeasurement(CGSize oldSize) const {
    if (!isMeasured_ || owesInvalidation_ || needsUpdateContainer_)
        return false;
    const CGSize size = frame().size;
    if (size == oldSize)
        return true;
    return size.height == oldSize.height &&
           std::ceil(textHeight(size.width - 2 * lineFragmentPadding_)) == measurement_.textHeight;
}

// Text that fits, at the old width and the new one, in lines that start at the left edge is drawn where it was: a label
// in a row that widens with its window keeps its pixels. A label that has not laid out its text since it changed has
// not drawn it either, and has no pixels of it to keep; all it would do is measure its overflow again, which stays.
bool NRUKLabel::drawsAlikeAfterResize(CGSize oldSize) const {
    const CGSize size = frame().size;
    if (size.height != oldSize.height || !isMeasured_ || owesInvalidation_ || needsUpdateContainer_ ||
        measurement_.intrinsicContentSize.width > std::min(size.width, oldSize.width))
        return false;
    if (!layoutManager_ || !layoutManager_->textStorage()->attributedString().isIdentical(shown_.text))
        return true;
    return layoutManager_->textContainer()->lineFragmentPadding() == lineFragmentPadding_ &&
           layoutManager_->isLaidOutFlushLeft().value_or(true);
}

// Only the first change after a layout is measured at once; whatever follows it waits for the next one.
void NRUKLabel::invalidateSizeIfChanged() {
    if (isMeasured_ && !owesInvalidation_) {
        const Measurement before = measurement_;
        recalculateIntrinsicContentSize();
        if (measurement_ == before)
            return;
    }
    isMeasured_ = false;
    owesInvalidation_ = false;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

void NRUKLabel::updateContainerLayout() const {
    if (!std::exchange(needsUpdateContainer_, false))
        return;
    shown_.text = builder_.build();
    shownTextHasAttachments_ = shown_.text.containsAttachments();
    if (useNSTextFieldSync())
        synchronizeWithTextField();
    shown_.unbrokenSize = shown_.text.size();
    shown_.wrappedSize = {};
    shownTextWraps_ = wraps(shown_.text);
    shownTextClips_ = clips(shown_.text);
    const CGFloat largest = largestFontSize(shown_.text);
    shown_.largestFontSize = float(largest);
    shownFontSizeIsExact_ = shown_.largestFontSize == largest;
}

void NRUKLabel::synchronizeWithTextField() const {
    if (const Ref<NSFont> labelFont = font()) {
        const CGRect line = shown_.text.boundingRect({});
        const CGFloat surplus = line.height() - TextLayout::lineHeight(*labelFont);
        shown_.syncLineSpacing = std::round(surplus);
        shown_.syncDrawOffset = surplus + line.minY() / 2;
    }
    setParagraph(shown_.text, alignment().value_or(NSTextAlignment::natural), shown_.syncLineSpacing);
}

CGFloat NRUKLabel::textHeight(CGFloat width) const {
    if (width <= 0 || width >= shown_.unbrokenSize.width || !shownTextWraps_)
        return shown_.unbrokenSize.height;
    if (shown_.wrappedSize.width != width)
        shown_.wrappedSize = {width, heightWithConstrainedWidth(shown_.text, width)};
    return shown_.wrappedSize.height;
}

CGSize NRUKLabel::recalculateIntrinsicContentSize() const {
    updateContainerLayout();
    const CGFloat padding = 2 * lineFragmentPadding_;
    const CGFloat height = std::ceil(textHeight(bounds().width() - padding));
    CGSize size{std::ceil(shown_.unbrokenSize.width) + padding, rounded(height, layoutRoundingRule_)};

    // Twice the added height, on purpose. Outside text-field mode the drawing adds the offset once more.
    CGFloat offset = 2 * (size.height - height);
    if (const Ref<NSFont> labelFont = font(); labelFont && useNSTextFieldSync()) {
        size.height += NRUKFontConfig::shared().textFieldBottomOffset(*labelFont);
    } else if (labelFont) {
        const CGFloat top = topTextPadding_(*labelFont);
        offset += top;
        size.height += top + bottomTextPadding_(*labelFont);
    }

    measurement_ = {.intrinsicContentSize = size, .textHeight = height, .layoutRoundingOffset = offset};
    isMeasured_ = true;
    measurement_.firstBaseline = NRUKLabel::firstBaselineOffsetFromTop();
    measurement_.lastBaseline = NRUKLabel::lastBaselineOffsetFromBottom();
    return size;
}

// Layout never asks a label that is placed by its frame.
auto NRUKLabel::measurement() const -> const Measurement& {
    if (!isMeasured_)
        NRUKLabel::recalculateIntrinsicContentSize();
    return measurement_;
}

CGFloat NRUKLabel::verticalAlignmentTopOffset() const {
    const CGFloat spare = std::max(0.0, bounds().height() - measurement().intrinsicContentSize.height);
    return spare * shareOfRoomAbove(verticalAlignment_) + measurement().layoutRoundingOffset;
}

CGFloat NRUKLabel::verticalAlignmentBottomOffset() const {
    return bounds().height() - verticalAlignmentTopOffset() - measurement().intrinsicContentSize.height;
}

Ref<NSFont> NRUKLabel::baselineFont() const {
    const NSTextAttributes& first = builder_.build().attributesAt(0);
    const bool hasFontOfWrongType = first.customValue(NSFontAttributeName) != nullptr;
    return hasFontOfWrongType ? font() : first.font;
}

CGFloat NRUKLabel::firstBaselineOffsetFromTop() const {
    const Ref<NSFont> first = baselineFont();
    return first ? first->ascender() + verticalAlignmentTopOffset() : 0;
}

CGFloat NRUKLabel::lastBaselineOffsetFromBottom() const {
    const Ref<NSFont> first = baselineFont();
    if (!first)
        return 0;
    // A label that has no height yet answers for the one it asks for, which spares it a second layout.
    const CGFloat height = bounds().height() > 0 ? bounds().height() : measurement().intrinsicContentSize.height;
    return height - verticalAlignmentTopOffset() - measurement().textHeight - first->descender();
}

CGPoint NRUKLabel::textContainerOrigin() const {
    updateContainerLayout();
    const CGFloat top = verticalAlignmentTopOffset();
    if (!useNSTextFieldSync())
        return {0, top + measurement().layoutRoundingOffset};
    const CGFloat fieldOffset = font() ? NRUKFontConfig::shared().textFieldBottomOffset(*font()) : 0;
    return {0, top + shown_.syncDrawOffset + fieldOffset / 2};
}

// Text that fits is drawn whole, wherever its offsets and its ink take it. Text that does not is cut at the bounds.
void NRUKLabel::viewWillDraw() {
    NSView::viewWillDraw();
    const CGFloat top = textContainerOrigin().y;
    const Measurement& measured = measurement();
    const CGFloat reach =
        inkReach * (shownFontSizeIsExact_ ? CGFloat(shown_.largestFontSize) : largestFontSize(shown_.text));
    const CGFloat shift = std::max({0.0, -top, top + measured.textHeight - bounds().height()});
    const bool isCutAtSides = measured.intrinsicContentSize.width > bounds().width() && shownTextClips_;
    const bool isCutBelow = std::min(measured.textHeight, measured.intrinsicContentSize.height) > bounds().height();
    layer().setContentsOverflow({isCutAtSides ? 0 : std::ceil(reach), isCutBelow ? 0 : std::ceil(reach + shift)});
}

NRUKLabelLayoutManager& NRUKLabel::layoutManager() const {
    updateContainerLayout();
    if (!layoutManager_)
        layoutManager_ = make<NRUKLabelLayoutManager>();
    layoutManager_->textStorage()->setAttributedString(shown_.text);
    layoutManager_->textContainer()->setSize(bounds().size);
    layoutManager_->textContainer()->setLineFragmentPadding(lineFragmentPadding_);
    return *layoutManager_;
}

CGRect NRUKLabel::boundingRect(NSRange range) const {
    return layoutManager().boundingRect(range);
}

std::size_t NRUKLabel::characterIndex(CGPoint point, bool rounding) const {
    const NRUKLabelLayoutManager& text = layoutManager();
    const CGRect used = text.usedRect();
    // Past the end the index is the length in UTF-16 units, as every range of text is counted.
    if (!used.contains(point))
        return point.x >= used.maxX() || point.y >= used.maxY() ? shown_.text.length() : 0;
    const auto hit = text.characterAt(point);
    return rounding && hit.fraction > 0.5 ? hit.range.end() : hit.range.location;
}

bool NRUKLabel::isOnText(CGPoint point) const {
    const NRUKLabelLayoutManager& text = layoutManager();
    return text.boundingRect(text.characterAt(point).range).contains(point);
}

}  // namespace NuvriUIKit
