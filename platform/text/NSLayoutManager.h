#pragma once

#include "platform/text/TextLayout.h"

#include <memory>
#include <optional>

namespace NuvriUIKit {

class NSLayoutManager;

/// The text that layout managers lay out. They notice its changes by themselves.
class NSTextStorage final : public NSObject {
public:
    const NSAttributedString& attributedString() const { return text_; }
    NSAttributedString& attributedString() { return text_; }
    void setAttributedString(NSAttributedString text) { text_ = std::move(text); }

    /// The layout manager keeps the storage alive, not the other way round.
    void addLayoutManager(NSLayoutManager& layoutManager);

private:
    NSAttributedString text_;
};

/// The room that a layout manager fills.
class NSTextContainer final : public NSObject {
public:
    /// A side that is not positive and finite sets no limit, and the first line shows however low the container is.
    CGSize size() const { return size_; }
    void setSize(CGSize size) { size_ = size; }

    /// Left free at both ends of every line.
    CGFloat lineFragmentPadding() const { return padding_; }
    void setLineFragmentPadding(CGFloat padding) { padding_ = padding; }

    /// 0 sets no limit.
    std::size_t maximumNumberOfLines() const { return maximumNumberOfLines_; }
    void setMaximumNumberOfLines(std::size_t count) { maximumNumberOfLines_ = count; }

private:
    CGSize size_;
    CGFloat padding_ = 5;
    std::size_t maximumNumberOfLines_ = 0;
};

/// Keeps the text of a storage laid out in one container, and draws it. Coordinates are the container's, with y
/// pointing down. Glyph ranges and character ranges are the same thing: UTF-16 offsets into the text.
class NSLayoutManager : public NSObject {
public:
    struct CharacterHit {
        NSRange range{};

        /// How far through the character the point lies, in reading order, from 0 to 1.
        CGFloat fraction{};
    };

    /// The underline of a range that lies within one line and one run of attributes.
    struct Underline {
        NSRange glyphRange{};
        NSUnderlineStyle underlineType{};

        /// From the bottom of the line up to its baseline.
        CGFloat baselineOffset{};
        CGRect lineFragmentRect{};
        NSRange lineFragmentGlyphRange{};
        CGPoint containerOrigin{};
    };

    NSTextStorage* textStorage() const { return storage_.get(); }
    NSTextContainer* textContainer() const { return container_.get(); }

    /// Takes the place of the container that was added before.
    void addTextContainer(Ref<NSTextContainer> container) { container_ = std::move(container); }

    bool usesFontLeading() const { return usesFontLeading_; }
    void setUsesFontLeading(bool uses) { usesFontLeading_ = uses; }

    /// Lays the text out now, if anything has changed, and keeps its glyphs cached. Every query does so too.
    void ensureLayout() const { layout(); }

    /// The text that has found room in the container.
    NSRange glyphRange() const { return layout().range(); }
    bool isTruncated() const { return layout().isTruncated(); }

    /// Whether the text, as last laid out, has lines that stay where they are in a wider or narrower container as long
    /// as they fit; none when it has not been laid out since it changed. Lays nothing out.
    std::optional<bool> isLaidOutFlushLeft() const;
    CGRect usedRect() const;
    CGRect boundingRect(NSRange glyphRange) const;

    /// The character under a point, or the nearest one.
    CharacterHit characterAt(CGPoint point) const;

    /// Draws glyphs, attachments and underlines, but no backgrounds, into the current context, which must be flipped.
    void drawGlyphs(NSRange glyphRange, CGPoint origin);

    /// Called by `drawGlyphs`.
    virtual void drawUnderline(const Underline& underline);

private:
    friend class NSTextStorage;

    const TextLayout& layout() const;
    CGFloat padding() const;

    Ref<NSTextStorage> storage_;
    Ref<NSTextContainer> container_;
    mutable std::shared_ptr<const TextLayout> layout_;
    bool usesFontLeading_ = true;
};

}  // namespace NuvriUIKit
