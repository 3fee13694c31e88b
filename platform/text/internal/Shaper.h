#pragma once

#include "platform/core/SmallBlocks.h"
#include "platform/text/NSParagraphStyle.h"
#include "platform/text/NSRange.h"
#include "platform/text/internal/FontCatalogue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

/// All that decides which glyphs a piece of one paragraph becomes, and where they stand. Colours have no part in it.
struct ShapingRequest {
    struct Style {
        const FontFace* face{};
        CGFloat size{};
        CGFloat kern{};

        /// When positive, each character is a blank of this width.
        CGFloat blankWidth{};

        bool operator==(const Style&) const = default;
    };

    struct Span {
        Style style;
        std::size_t endByte;

        /// Spans with a direction are set apart as isolates, one for each stretch of the same direction.
        std::optional<NSWritingDirection> isolate{};
    };

    std::string_view text{};
    SmallBlockVector<Span> spans{};
    bool isRightToLeft{};

    /// The rest counts only with a positive width; without one the text stays one line.
    CGFloat width{};
    NSLineBreakMode lineBreakMode{};
    bool isJustified{};
    std::size_t maximumNumberOfLines{};
};

/// Offsets in the shaped types count from the start of the request's text.
struct ShapedGlyph {
    PangoGlyph index;

    /// The first code unit of the characters that the glyph helps to show.
    std::uint32_t offset;
    float advance, dx, dy;
};

/// Glyphs of one font and direction, from left to right.
struct ShapedRun {
    Handle<PangoFont> font{};
    SmallBlockVector<ShapedGlyph> glyphs{};
    NSRange range{};
    std::uint32_t firstByte{}, byteCount{};
    bool isRightToLeft{};

    /// The run is an ellipsis that stands for all of its range.
    bool isEllipsis{};
};

struct ShapedLine {
    /// From left to right.
    SmallBlockVector<ShapedRun> runs{};
    NSRange range{};
    CGFloat width{};
};

using ShapedText = SmallBlockVector<ShapedLine>;

/// The quickest way shapes a plain line without a PangoLayout, and those of its items that it can word by word, keeping
/// the shaped words; whole items shapes each item of a plain line at once. All three give the same glyphs.
enum class ShapingPath { quickest, wholeItems, throughLayout };

/// At least one line, shaped without the cache of texts.
ShapedText shapeAnew(const ShapingRequest& request, ShapingPath path = ShapingPath::quickest);

/// At least one line. Equal requests share one result, which stays cached while anybody holds it, and afterwards until
/// the cache outgrows its budget.
std::shared_ptr<const ShapedText> shape(const ShapingRequest& request);

/// How many requests the cache could not answer.
std::size_t shapedTextCount();

/// How many items were put together from words shaped apart.
std::size_t itemsShapedByWords();

/// How many lines of ASCII took their item from what earlier lines were found to be, without itemizing.
std::size_t itemsFoundAsBefore();

}  // namespace NuvriUIKit
