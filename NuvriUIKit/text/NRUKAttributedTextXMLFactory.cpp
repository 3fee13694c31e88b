/*
 * Turns tag markup into one styled text. The attributes of each style are worked out up front,
 * then the parser reports tags and text in order, and a stack of open tags decides which
 * attributes each stretch of text takes. The stretches are joined only once the whole parse has
 * succeeded, so a failed one yields none or the raw text.
 */
#include "NuvriUIKit/text/NRUKAttributedTextXMLFactory.h"

#include "NuvriUIKit/text/internal/NRUKSimpleXMLParser.h"

#include <utility>
#include <vector>

namespace NuvriUIKit {
namespace {

class NRUKAttributedTextXMLConstructor final : public NRUKSimpleXMLParserDelegate {
public:
    NRUKAttributedTextXMLConstructor(const NRUKFontSettings& defaultStyle, const NRUKTagStyles& styles,
                                     const std::optional<NSParagraphStyle>& paragraph) {
        const auto attributesOf = [&](const NRUKFontSettings& style) {
            NSTextAttributes attributes = style.fontAttributes();
            attributes.add({.paragraphStyle = paragraph});
            return attributes;
        };
        defaultStyle_ = attributesOf(defaultStyle);
        for (const auto& [name, style] : styles)
            stylesMapping_[name] = attributesOf(style);
    }

    NSAttributedString currentText() const { return NSAttributedString::joined(runs_); }

    void foundCharacters(std::string_view text) override {
        // Only the top of the stack counts, and outside all tags the default does: "a[b]c[/b]"
        // with a style for b gives a run "a" in the default and a run "c" in b's.
        runs_.emplace_back(text, stylesStack_.empty() ? defaultStyle_ : *stylesStack_.back());
    }
    void didStartTag(const std::string& name) override { stylesStack_.push_back(&stylesMapping_[name]); }
    // Relies on a start before each end, since popping an empty vector is undefined.
    void didEndTag(const std::string&) override { stylesStack_.pop_back(); }

private:
    NSTextAttributes defaultStyle_;
    std::map<std::string, NSTextAttributes> stylesMapping_;
    // Points into `stylesMapping_`, whose elements a std::map keeps in place when others are
    // added, so the entries stay valid.
    std::vector<const NSTextAttributes*> stylesStack_;
    std::vector<NSAttributedString> runs_;
};

}  // namespace

std::optional<NSAttributedString>
NRUKAttributedTextXMLFactory::createAttributedText(std::string_view text, const NRUKTagStyles& stylesToTags,
                                                   const NRUKFontSettings& defaultStyle,
                                                   const std::optional<NSParagraphStyle>& paragraph) {
    NRUKAttributedTextXMLConstructor constructor(defaultStyle, stylesToTags, paragraph);
    if (!NRUKSimpleXMLParser(constructor).parse(text, stylesToTags))
        return std::nullopt;
    return constructor.currentText();
}

NSAttributedString
NRUKAttributedTextXMLFactory::createAttributedOrRawText(std::string_view text, const NRUKTagStyles& stylesToTags,
                                                        const NRUKFontSettings& defaultStyle,
                                                        const std::optional<NSParagraphStyle>& paragraph) {
    if (auto rendered = createAttributedText(text, stylesToTags, defaultStyle, paragraph))
        return std::move(*rendered);
    return NSAttributedString(text, defaultStyle.fontAttributes());
}

}  // namespace NuvriUIKit
