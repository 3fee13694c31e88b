/*
 * Answers queries about laid-out text and draws it by way of one cached `TextLayout`. Nothing
 * announces a change: `layout()` compares the storage's text and the container's limits with those
 * of the cached layout, and makes a new one if they differ. The layout knows nothing of padding,
 * which is taken off the width on the way in and added to coordinates on the way out.
 */
#include "platform/text/NSLayoutManager.h"

#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>

namespace NuvriUIKit {

void NSTextStorage::addLayoutManager(NSLayoutManager& layoutManager) {
    layoutManager.storage_ = this;
}

CGFloat NSLayoutManager::padding() const {
    return container_ ? container_->lineFragmentPadding() : 0;
}

const TextLayout& NSLayoutManager::layout() const {
    TextLayout::Options options{.usesFontLeading = usesFontLeading_};
    if (container_) {
        // Padding goes off both sides: a container 200 wide with a padding of 5 leaves 190.
        options.size = {container_->size().width - 2 * padding(), container_->size().height};
        options.maximumNumberOfLines = container_->maximumNumberOfLines();
    }
    const NSAttributedString text = storage_ ? storage_->attributedString() : NSAttributedString();
    if (!layout_ || !layout_->isCurrent(text, options))
        layout_ = std::make_shared<const TextLayout>(text, options);
    return *layout_;
}

std::optional<bool> NSLayoutManager::isLaidOutFlushLeft() const {
    const NSAttributedString text = storage_ ? storage_->attributedString() : NSAttributedString();
    // Compared with its own options, so a resized container doesn't count as a change here, while
    // new text does.
    if (!layout_ || !layout_->isCurrent(text, layout_->options()))
        return {};
    return layout_->isFlushLeft();
}

CGRect NSLayoutManager::usedRect() const {
    CGRect used = layout().usedRect();
    used.size.width += 2 * padding();
    return used;
}

CGRect NSLayoutManager::boundingRect(NSRange glyphRange) const {
    return layout().boundingRect(glyphRange).offsetBy(padding(), 0);
}

NSLayoutManager::CharacterHit NSLayoutManager::characterAt(CGPoint point) const {
    point.x -= padding();
    const auto character = layout().characterAt(point);
    // A line without characters gives an empty range at the position found there.
    if (!character)
        return {{layout().positionAt(point).offset, 0}};
    // The nearest character may lie beside the point, hence the clamp. A point 3 into a character
    // 12 wide gives 0.25, or 0.75 if it reads from the right.
    const CGFloat fromLeft = character->width > 0 ? std::clamp((point.x - character->x) / character->width, 0., 1.) : 0;
    return {character->range, character->isRightToLeft ? 1 - fromLeft : fromLeft};
}

void NSLayoutManager::drawGlyphs(NSRange glyphRange, CGPoint origin) {
    CGContext* context = NSGraphicsContext::currentCGContext();
    if (!context)
        return;
    const auto underline = [&](NSRange range, NSUnderlineStyle style, const TextLayout::Line& line) {
        const CGRect lineRect = line.rect.offsetBy(padding(), 0);
        drawUnderline({range, style, line.rect.maxY() - line.baseline, lineRect, line.range, origin});
    };

    // An override may change the text, or let go of the layout manager.
    const Ref keep = this;
    ensureLayout();
    // A second owner: a query from an override may replace `layout_` while these glyphs are still
    // being drawn.
    const auto layout = layout_;
    layout->drawGlyphs(*context, origin + CGPoint{padding(), 0}, glyphRange, underline);
}

void NSLayoutManager::drawUnderline(const Underline& underline) {
    if (CGContext* context = NSGraphicsContext::currentCGContext()) {
        const CGPoint origin = underline.containerOrigin + CGPoint{padding(), 0};
        layout().drawUnderline(*context, origin, underline.glyphRange, underline.underlineType);
    }
}

}  // namespace NuvriUIKit
