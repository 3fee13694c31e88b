#pragma once

#include "platform/core/SmallBlocks.h"
#include "platform/text/NSRange.h"
#include "platform/text/NSTextAttributes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace NuvriUIKit {

enum class NSStringDrawingOption : std::uint8_t {
    /// Breaks the text into lines and measures from their top left corner, in place of one line on its baseline.
    usesLineFragmentOrigin = 1 << 0,
};
using NSStringDrawingOptions = OptionSet<NSStringDrawingOption>;

/// Text with attributes. A value: copies are cheap, and changing one leaves the others alone. Ill-formed UTF-8 is
/// replaced by U+FFFD on the way in, and ranges are clamped to the text and never split a surrogate pair.
class NSAttributedString {
public:
    /// A longest stretch of text with equal attributes.
    struct Run {
        NSRange range;
        SharedTextAttributes attributes;

        bool operator==(const Run&) const = default;
    };

    NSAttributedString() = default;
    explicit NSAttributedString(std::string_view text, NSTextAttributes attributes = {});

    /// One U+FFFC that shows the attachment.
    explicit NSAttributedString(const NSTextAttachment& attachment);

    /// The pieces one after another, in time linear in the result, which appending them one by one is not.
    static NSAttributedString joined(std::span<const NSAttributedString> pieces);

    const std::string& string() const;
    std::size_t length() const;
    bool isEmpty() const { return length() == 0; }
    NSRange fullRange() const { return {0, length()}; }

    /// The runs in text order; none for an empty text. Valid until the string changes.
    std::span<const Run> runs() const;

    /// The runs that reach into `range`, uncut.
    std::span<const Run> runs(NSRange range) const;

    /// Past the end, those of the last character; an empty text has none.
    const NSTextAttributes& attributesAt(std::size_t index) const;

    NSAttributedString attributedSubstring(NSRange range) const;
    bool containsAttachments() const;

    /// Replaces the attributes that are given and keeps the others.
    void addAttributes(const NSTextAttributes& attributes, NSRange range);
    void addAttributes(const NSTextAttributes& attributes) { addAttributes(attributes, fullRange()); }

    /// Gives each run those of the attributes that it lacks.
    void addMissingAttributes(const NSTextAttributes& attributes);

    void replaceCharacters(NSRange range, const NSAttributedString& text);

    /// The new text looks like the first character that it replaces or, where it replaces none, the one before it.
    void replaceCharacters(NSRange range, std::string_view text);

    /// The room that the text takes, unrounded. A side of `size` that is not positive and finite sets no limit. Without
    /// options the text is one line whose baseline is y = 0, so that the rectangle starts at minus the descent.
    CGRect boundingRect(CGSize size, NSStringDrawingOptions options = {}) const;

    /// The size of the text when only its own line breaks end a line.
    CGSize size() const { return boundingRect({}, NSStringDrawingOption::usesLineFragmentOrigin).size; }

    /// Draws the text into the current context, upright, from the top of `rect` and in lines of its width.
    void draw(const CGRect& rect) const;

    /// True for copies of one string of which neither has been changed since.
    bool isIdentical(const NSAttributedString& other) const { return contents_ == other.contents_; }

    bool operator==(const NSAttributedString& other) const;

    /// The runs of a text while it is being put together. A finished text keeps them in one block with the text.
    using Runs = std::vector<Run, SmallBlockAllocator<Run>>;

    NSAttributedString(const NSAttributedString& other) noexcept;
    NSAttributedString(NSAttributedString&& other) noexcept : contents_(std::exchange(other.contents_, nullptr)) {}
    NSAttributedString& operator=(const NSAttributedString& other) noexcept;
    NSAttributedString& operator=(NSAttributedString&& other) noexcept;
    ~NSAttributedString();

private:
    class Contents;

    NSRange wholeCodePoints(NSRange range) const;
    void assign(std::string text, std::span<const Run> runs);

    const Contents* contents_ = nullptr;
};

}  // namespace NuvriUIKit
