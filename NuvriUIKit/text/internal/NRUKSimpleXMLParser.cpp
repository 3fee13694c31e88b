/*
 * Scans text for bracketed tags such as [b] and [/b] and reports the tags and the text between
 * them to a delegate, in reading order. RangeFinder is such a delegate: it adds up the length of
 * the reported text and notes it at the tags, which gives ranges in the text without its markup. A
 * bracket that starts no known tag stays ordinary text. Crossed, stray or unclosed tags end the
 * parse with false, and findTagRanges then drops the ranges gathered so far.
 */
#include "NuvriUIKit/text/internal/NRUKSimpleXMLParser.h"

#include "platform/text/Unicode.h"

#include <algorithm>
#include <span>
#include <utility>

namespace NuvriUIKit {
namespace {

// No two spellings of one character differ in length by more than this factor.
constexpr std::size_t longestSpellingRatio = 16;

// Normalising takes time quadratic in a pile of combining marks, so a character too long to match is not normalised.
bool isEquivalent(std::string_view precomposed, std::string_view character) {
    if (character == precomposed)
        return true;
    // A single byte is ASCII and has no other spelling. A precomposed é takes 2 bytes, so a
    // character of up to 32 bytes is still normalised to compare with it.
    const bool mayBeSpeltOtherwise =
        character.size() > 1 && character.size() <= longestSpellingRatio * precomposed.size();
    return mayBeSpeltOtherwise && unicode::precomposed(character) == precomposed;
}

// tagName points at the name inside the NRUKTagStyles, which therefore has to outlive the
// candidates.
struct XMLTag {
    const std::string* tagName;
    bool isClosingTag;

    /// Precomposed, and with the brackets.
    std::vector<std::string> characters{};

    bool begins(std::span<const std::string_view> text) const {
        return text.size() >= characters.size() &&
               std::equal(characters.begin(), characters.end(), text.begin(), isEquivalent);
    }
};

std::vector<XMLTag> candidatesFor(const NRUKTagStyles& tags) {
    std::vector<XMLTag> candidates;
    for (const auto& [name, style] : tags) {
        for (const bool isClosingTag : {false, true}) {
            const std::string tag = unicode::precomposed((isClosingTag ? "[/" : "[") + name + "]");
            const auto characters = unicode::characters(tag);
            candidates.push_back({&name, isClosingTag, {characters.begin(), characters.end()}});
        }
    }
    return candidates;
}

const XMLTag* tagBeginning(std::span<const std::string_view> text, const std::vector<XMLTag>& candidates) {
    if (text.front() != "[")
        return nullptr;
    // The closing bracket is compared too, so [b] does not match where [bold] begins.
    const auto found = std::ranges::find_if(candidates, [&](const XMLTag& tag) { return tag.begins(text); });
    return found == candidates.end() ? nullptr : &*found;
}

}  // namespace

bool NRUKSimpleXMLParser::parse(std::string_view text, const NRUKTagStyles& tags) const {
    const std::vector<XMLTag> candidates = candidatesFor(tags);
    // The views in characters point into this string, so it has to live as long as the scan.
    const std::string markup = unicode::repaired(text);
    const std::vector<std::string_view> characters = unicode::characters(markup);

    std::size_t pending = 0;
    const auto reportTextBefore = [&](std::size_t position) {
        if (pending < position)
            delegate_.foundCharacters({characters[pending].begin(), characters[position - 1].end()});
    };

    std::vector<const std::string*> openTags;
    for (std::size_t position = 0; position < characters.size();) {
        const XMLTag* tag = tagBeginning(std::span(characters).subspan(position), candidates);
        if (!tag) {
            ++position;
            continue;
        }
        reportTextBefore(position);
        if (!tag->isClosingTag) {
            // The pointer identifies the tag, as both candidates for a name carry the same one.
            openTags.push_back(tag->tagName);
            delegate_.didStartTag(*tag->tagName);
        } else if (!openTags.empty() && openTags.back() == tag->tagName) {
            openTags.pop_back();
            delegate_.didEndTag(*tag->tagName);
        } else {
            return false;
        }
        position += tag->characters.size();
        pending = position;
    }
    if (!openTags.empty())
        return false;
    reportTextBefore(characters.size());
    return true;
}

std::optional<RangeFinder::Ranges> RangeFinder::findTagRanges(std::string_view text, const NRUKTagStyles& tags) {
    RangeFinder finder;
    if (!NRUKSimpleXMLParser(finder).parse(text, tags))
        return std::nullopt;
    return std::move(finder.result_);
}

// Counted in UTF-16 units, as NSRange is.
void RangeFinder::foundCharacters(std::string_view text) {
    length_ += unicode::utf16Length(text);
}

void RangeFinder::didStartTag(const std::string&) {
    starts_.push_back(length_);
}

void RangeFinder::didEndTag(const std::string& name) {
    // In [a]x[b]yz[/b][/a] the starts are 0 and 1; b closes first with 1 to 3, then a with 0 to 3.
    result_[name] = NSRange::between(starts_.back(), length_);
    starts_.pop_back();
}

}  // namespace NuvriUIKit
