#pragma once

#include "platform/text/TextLayout.h"
#include "platform/text/internal/Shaper.h"

namespace NuvriUIKit {

/// The face and size in which a run is set.
struct ResolvedFont {
    explicit ResolvedFont(const NSTextAttributes& attributes);
    explicit ResolvedFont(const NSFont& font) : face(&font.face()), size(font.pointSize()) {}

    /// Rounded to whole points, and all positive.
    CGFloat ascent() const;
    CGFloat descent() const;
    CGFloat leading() const;

    const FontFace* face;
    CGFloat size;
};

/// The place of the attachment that a run shows, with y pointing up from the baseline; empty without one.
CGRect attachmentBounds(const NSTextAttributes& attributes);

/// Fills a new layout with its lines, paragraph by paragraph.
class TextLayout::Typesetter {
public:
    Typesetter(TextLayout& layout, const NSTextAttributes& emptyAttributes);

    void run();

private:
    /// A paragraph, or a part of a long one, with where it starts in the text.
    struct Piece {
        std::size_t offset, byte;
        ShapingRequest request;
        std::shared_ptr<const ShapedText> unbroken;

        CGFloat width() const { return unbroken->front().width; }
    };

    const NSTextAttributes& attributesAt(std::size_t offset) const;
    bool hasRoom() const;

    void addParagraph(std::string_view text, std::size_t offset);
    SmallBlockVector<Piece> shapePieces(std::string_view text, std::size_t offset) const;
    SmallBlockVector<ShapingRequest::Span> spansOf(std::string_view text, NSRange range) const;
    void addUnbrokenLine(std::span<const Piece> pieces, CGFloat tightening);
    void addBrokenLines(const Piece& piece);
    void addLine(NSRange range, CGFloat width);
    void align();

    TextLayout& layout_;
    const NSTextAttributes& emptyAttributes_;
    const CGSize room_;
    NSParagraphStyle style_;
    bool isRightToLeft_ = false;
    CGFloat top_ = 0;
};

}  // namespace NuvriUIKit
