/*
 * Holds attributed text as one pointer to a reference-counted block of UTF-8 text and attribute
 * runs, with null for the empty text. A block is not altered once made: an edit gathers new runs
 * through appendRun and appendRuns, then assign swaps in a new block, so other copies keep the old
 * one. Ranges count UTF-16 units, so edits of a range first pass it through wholeCodePoints. Runs
 * start at 0, leave no gaps, are not empty and differ from their neighbours; length, the run
 * search and equality rely on this. Measuring and drawing lay the text out anew on each call.
 */
#include "platform/text/NSAttributedString.h"

#include "platform/graphics/NSGraphicsContext.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

namespace NuvriUIKit {
namespace {

using Run = NSAttributedString::Run;
using Runs = NSAttributedString::Runs;

// Takes a length rather than a range, as a run's place follows from the end of the one before.
// Equal neighbours merge: 3 units and then 2 with the same attributes give the single run {0, 5}.
void appendRun(Runs& runs, std::size_t length, const SharedTextAttributes& attributes) {
    if (length == 0)
        return;
    if (!runs.empty() && runs.back().attributes == attributes)
        runs.back().range.length += length;
    else
        runs.push_back({{runs.empty() ? 0 : runs.back().range.end(), length}, attributes});
}

void appendRun(Runs& runs, std::size_t length, NSTextAttributes attributes) {
    if (length > 0)
        appendRun(runs, length, SharedTextAttributes(std::move(attributes)));
}

void appendRuns(Runs& runs, const NSAttributedString& source, NSRange range) {
    // The source yields its runs uncut, so each is cut here. From runs {0, 4} and {4, 6}, the
    // range {2, 5} takes 2 and 3 units, which become {0, 2} and {2, 3} in an empty list.
    for (const Run& run : source.runs(range))
        appendRun(runs, run.range.intersection(range).length, run.attributes);
}

NSTextAttributes attributesShowing(const NSTextAttachment& attachment) {
    return {.custom = {{NSAttachmentAttributeName, attachment}}};
}

}  // namespace

// Copies share one block that holds the text and its runs; most texts have a single run.
class NSAttributedString::Contents {
public:
    // The new block already counts one reference, which belongs to the caller.
    static const Contents* make(std::string text, std::span<const Run> runs) {
        static_assert(sizeof(Contents) % alignof(Run) == 0, "the runs follow the text");
        void* const block = SmallBlocks::take(blockSize(runs.size()));
        auto* const contents = ::new (block) Contents(std::move(text), static_cast<std::uint32_t>(runs.size()));
        std::uninitialized_copy(runs.begin(), runs.end(), contents->runsBegin());
        return contents;
    }

    const std::string& text() const { return text_; }
    std::span<const Run> runs() const { return {runsBegin(), runCount_}; }

    // Relaxed order is enough, since whoever copies already holds a reference that keeps the block
    // alive.
    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const {
        // The last owner must see all that other threads did with the block before it destroys it,
        // hence acquire and release.
        if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        auto* const contents = const_cast<Contents*>(this);
        // Read while the object still lives, because the count is gone after the destructor.
        const std::size_t size = blockSize(runCount_);
        std::destroy_n(contents->runsBegin(), runCount_);
        contents->~Contents();
        SmallBlocks::give(contents, size);
    }

private:
    Contents(std::string text, std::uint32_t runCount) : runCount_(runCount), text_(std::move(text)) {}

    static std::size_t blockSize(std::size_t runCount) { return sizeof(Contents) + runCount * sizeof(Run); }
    Run* runsBegin() const { return reinterpret_cast<Run*>(const_cast<Contents*>(this) + 1); }

    mutable std::atomic<std::uint32_t> references_ = 1;
    std::uint32_t runCount_;
    std::string text_;
};

NSAttributedString::NSAttributedString(const NSAttributedString& other) noexcept : contents_(other.contents_) {
    if (contents_)
        contents_->retain();
}

NSAttributedString& NSAttributedString::operator=(const NSAttributedString& other) noexcept {
    // Retaining before releasing keeps the block alive when a string is assigned to itself as its
    // only owner.
    if (other.contents_)
        other.contents_->retain();
    if (contents_)
        contents_->release();
    contents_ = other.contents_;
    return *this;
}

NSAttributedString& NSAttributedString::operator=(NSAttributedString&& other) noexcept {
    if (this != &other) {
        if (contents_)
            contents_->release();
        contents_ = std::exchange(other.contents_, nullptr);
    }
    return *this;
}

NSAttributedString::~NSAttributedString() {
    if (contents_)
        contents_->release();
}

NSAttributedString::NSAttributedString(std::string_view text, NSTextAttributes attributes) {
    if (const std::size_t length = unicode::utf16Length(text); length > 0) {
        // The length is counted on the text as given and must equal that of the repaired text,
        // which is what gets stored.
        const Run run{{0, length}, SharedTextAttributes(std::move(attributes))};
        assign(unicode::repaired(text), {&run, 1});
    }
}

NSAttributedString::NSAttributedString(const NSTextAttachment& attachment)
    : NSAttributedString(NSTextAttachment::character, attributesShowing(attachment)) {}

NSAttributedString NSAttributedString::joined(std::span<const NSAttributedString> pieces) {
    std::string text;
    Runs runs;
    for (const NSAttributedString& piece : pieces) {
        text += piece.string();
        appendRuns(runs, piece, piece.fullRange());
    }
    NSAttributedString result;
    result.assign(std::move(text), runs);
    return result;
}

void NSAttributedString::assign(std::string text, std::span<const Run> runs) {
    // An empty run list means empty text and leaves null. The old block is released last, and
    // stays in place if making the new one throws.
    const Contents* const old =
        std::exchange(contents_, runs.empty() ? nullptr : Contents::make(std::move(text), runs));
    if (old)
        old->release();
}

const std::string& NSAttributedString::string() const {
    // Not destroyed at exit, so the reference stays valid for code that runs during shutdown.
    static const auto& empty = *new std::string;
    return contents_ ? contents_->text() : empty;
}

std::size_t NSAttributedString::length() const {
    // A block has at least one run, so back() exists, and the last run ends where the text does.
    return contents_ ? contents_->runs().back().range.end() : 0;
}

std::span<const Run> NSAttributedString::runs() const {
    return contents_ ? contents_->runs() : std::span<const Run>();
}

std::span<const Run> NSAttributedString::runs(NSRange range) const {
    range = range.clamped(length());
    if (range.isEmpty())
        return {};
    const auto all = runs();
    if (all.size() == 1)
        return all;
    // Two binary searches over the ordered runs. With runs {0, 3}, {3, 4} and {7, 2}, the range
    // {3, 4} skips the first, which ends at 3, and stops before the third, which starts at 7.
    const auto first = std::ranges::partition_point(all, [&](auto& run) { return run.range.end() <= range.location; });
    const auto last = std::ranges::partition_point(all, [&](auto& run) { return run.range.location < range.end(); });
    return {first, last};
}

const NSTextAttributes& NSAttributedString::attributesAt(std::size_t index) const {
    static const auto& none = *new NSTextAttributes;
    return isEmpty() ? none : *runs({std::min(index, length() - 1), 1}).front().attributes;
}

NSRange NSAttributedString::wholeCodePoints(NSRange range) const {
    const auto snapped = [this](std::size_t offset) {
        // The UTF-16 length equals the byte count only if all of the text is ASCII, where no
        // offset can split a character. Otherwise the prefix up to the offset is measured, in time
        // linear in its length.
        if (offset == 0 || offset == length() || length() == string().size())
            return offset;
        return unicode::utf16Length(unicode::substring(string(), {0, offset}));
    };
    range = range.clamped(length());
    return NSRange::between(snapped(range.location), snapped(range.end()));
}

NSAttributedString NSAttributedString::attributedSubstring(NSRange range) const {
    range = wholeCodePoints(range);
    Runs runs;
    appendRuns(runs, *this, range);
    NSAttributedString result;
    result.assign(std::string(unicode::substring(string(), range)), runs);
    return result;
}

bool NSAttributedString::containsAttachments() const {
    return std::ranges::any_of(runs(), [](const Run& run) { return run.attributes->attachment() != nullptr; });
}

void NSAttributedString::addAttributes(const NSTextAttributes& attributes, NSRange range) {
    range = wholeCodePoints(range);
    Runs changed;
    appendRuns(changed, *this, {0, range.location});
    // Only the part of a run inside the range is merged; the calls before and after copy the rest.
    // Runs that become equal are joined by appendRun.
    for (const Run& run : runs(range)) {
        NSTextAttributes merged = *run.attributes;
        merged.add(attributes);
        appendRun(changed, run.range.intersection(range).length, std::move(merged));
    }
    appendRuns(changed, *this, NSRange::between(range.end(), length()));
    // Without a real change the block is kept, so isIdentical still holds for copies.
    if (!std::ranges::equal(changed, runs()))
        assign(string(), changed);
}

void NSAttributedString::addMissingAttributes(const NSTextAttributes& attributes) {
    Runs changed;
    for (const Run& run : runs()) {
        NSTextAttributes merged = attributes;
        // The run's own attributes are added last and so win over the given ones.
        merged.add(run.attributes);
        appendRun(changed, run.range.length, std::move(merged));
    }
    assign(string(), changed);
}

// Nothing of this string changes before the final assign, so `text` may be the string itself.
void NSAttributedString::replaceCharacters(NSRange range, const NSAttributedString& text) {
    range = wholeCodePoints(range);
    Runs runs;
    appendRuns(runs, *this, {0, range.location});
    appendRuns(runs, text, text.fullRange());
    appendRuns(runs, *this, NSRange::between(range.end(), length()));

    const std::string_view replaced = unicode::substring(string(), range);
    std::string changed = string();
    // The view points into string(), so the pointer difference is the byte offset. In "aéb", the
    // range {2, 1} starts at byte 3, as é takes two bytes but one unit.
    changed.replace(std::size_t(replaced.data() - string().data()), replaced.size(), text.string());
    assign(std::move(changed), runs);
}

void NSAttributedString::replaceCharacters(NSRange range, std::string_view text) {
    // Inserting at {3, 0} takes the attributes of unit 2, while replacing {3, 2} takes those of
    // unit 3. An insertion at 0 takes those of the first character.
    const bool followsText = range.isEmpty() && range.location > 0;
    NSTextAttributes attributes = attributesAt(followsText ? range.location - 1 : range.location);
    // Otherwise text put next to or in place of an attachment would carry that attachment too.
    std::erase_if(attributes.custom, [](const auto& attribute) { return attribute.key == NSAttachmentAttributeName; });
    replaceCharacters(range, NSAttributedString(text, std::move(attributes)));
}

CGRect NSAttributedString::boundingRect(CGSize size, NSStringDrawingOptions options) const {
    if (options.contains(NSStringDrawingOption::usesLineFragmentOrigin))
        return {{}, TextLayout(*this, {.size = size}).usedRect().size};

    const TextLayout layout(*this, {.size = {size.width, 0}, .isSingleLine = true});
    const TextLayout::Line& line = layout.lines().front();
    // Layout coordinates grow downwards, and the result grows upwards from the baseline. A line
    // from 0 to 15 with its baseline at 12 gives y = -3 and height 15.
    return {{0, line.baseline - line.rect.maxY()}, line.rect.size};
}

void NSAttributedString::draw(const CGRect& rect) const {
    const NSGraphicsContext* current = NSGraphicsContext::current();
    if (!current)
        return;
    CGContext& context = current->cgContext();
    const CGContext::SavedState saved(context);
    if (!current->isFlipped())
        context.concatenate({1, 0, 0, -1, 0, rect.minY() + rect.maxY()});
    TextLayout(*this, {.size = {rect.width(), rect.height()}}).draw(context, {rect.minX(), rect.minY()});
}

bool NSAttributedString::operator==(const NSAttributedString& other) const {
    // Comparing run by run suffices because equal neighbours are merged, so the same text with the
    // same attributes has the same runs however it was put together.
    return isIdentical(other) || (string() == other.string() && std::ranges::equal(runs(), other.runs()));
}

}  // namespace NuvriUIKit
