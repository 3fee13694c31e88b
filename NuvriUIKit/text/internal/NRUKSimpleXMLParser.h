#pragma once

#include "NuvriUIKit/text/NRUKAttributedTextXMLFactory.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

class NRUKSimpleXMLParserDelegate {
public:
    virtual ~NRUKSimpleXMLParserDelegate() = default;

    /// All that stands between two tags, as well-formed UTF-8 and never empty.
    virtual void foundCharacters(std::string_view text) = 0;
    virtual void didStartTag(const std::string& name) = 0;

    /// Always the innermost open tag.
    virtual void didEndTag(const std::string& name) = 0;
};

/// Scans the tag markup, in time linear in the text.
class NRUKSimpleXMLParser {
public:
    explicit NRUKSimpleXMLParser(NRUKSimpleXMLParserDelegate& delegate) : delegate_(delegate) {}

    /// Only the names of `tags` count. False when the tags do not nest; what was reported until then stands.
    bool parse(std::string_view text, const NRUKTagStyles& tags) const;

private:
    NRUKSimpleXMLParserDelegate& delegate_;
};

/// Finds what each tag encloses in the text without its tags.
class RangeFinder final : private NRUKSimpleXMLParserDelegate {
public:
    using Ranges = std::map<std::string, NSRange>;

    /// Of a tag that is used several times, the occurrence that closes last. None when the markup is rejected.
    static std::optional<Ranges> findTagRanges(std::string_view text, const NRUKTagStyles& tags);

private:
    void foundCharacters(std::string_view text) override;
    void didStartTag(const std::string& name) override;
    void didEndTag(const std::string& name) override;

    Ranges result_;
    std::vector<std::size_t> starts_;
    std::size_t length_ = 0;
};

}  // namespace NuvriUIKit
