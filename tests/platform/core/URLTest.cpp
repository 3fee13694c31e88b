/*
 * Checks how paths and texts become URLs and back, how path components are split, added and
 * removed, and which texts are refused. Conversions work on the text alone, except that a relative
 * file path starts from the current folder.
 */
#include "platform/core/URL.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace NuvriUIKit {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(URLTest, FilePathsAreLiteralAndSurviveTheirTextForm) {
    // A path is taken literally, so its own % becomes %25 and "%20" turns into "%2520". Bytes that
    // are no UTF-8 and the NUL are escaped too.
    const struct {
        std::string path, text;
    } cases[] = {
        {"/", "file:///"},
        {"/home/ann/My Files", "file:///home/ann/My%20Files"},
        {"/a%20b/what?#1", "file:///a%2520b/what%3F%231"},
        {"/café/\xff", "file:///caf%C3%A9/%FF"},
        {"/etc\0/passwd"s, "file:///etc%00/passwd"},
    };
    for (const auto& [path, text] : cases) {
        const URL url = URL::fileURL(path);
        EXPECT_EQ(url.absoluteString(), text);
        EXPECT_EQ(url.path(), path);
        EXPECT_EQ(URL::fromString(text), url) << text;
    }
    EXPECT_EQ(URL::fileURL("notes/a").path(), std::filesystem::current_path() / "notes/a");
}

TEST(URLTest, ComponentsAreLexical) {
    // Doubled slashes collapse, but ".." stays a component instead of removing "ann".
    URL url = URL::fileURL("/home//ann/").appendingPathComponent("/../a b/");
    EXPECT_THAT(url.pathComponents(), ElementsAre("/", "home", "ann", "..", "a b"));
    EXPECT_EQ(url.appendingPathComponent(""), url);

    std::vector<std::string> names;
    // Five components take six steps, because deleting from the root gives the root again.
    for (int step = 0; step < 6; ++step, url = url.deletingLastPathComponent())
        names.push_back(url.lastPathComponent());
    EXPECT_THAT(names, ElementsAre("a b", "..", "ann", "home", "/", "/"));
    EXPECT_EQ(url, URL::fileURL("/"));
}

TEST(URLTest, OtherSchemesKeepTheirPartsAndYieldALocalFile) {
    const URL url = URL::fromString("SMB://ann@[::1]:445/a%2Fb?x=1#top").value();
    // The scheme is lowercased, the escaped slash stays escaped, and the new component goes in
    // before the query.
    EXPECT_EQ(url.appendingPathComponent("c").absoluteString(), "smb://ann@[::1]:445/a%2Fb/c?x=1#top");
    EXPECT_THAT(url.pathComponents(), ElementsAre("/", "a/b"));
    EXPECT_EQ(url.asFileURL(), URL::fileURL("/a/b"));

    const URL host = URL::fromString("https://example.org").value();
    EXPECT_EQ(host.asFileURL(), std::nullopt);
    EXPECT_EQ(host.appendingPathComponent("a").absoluteString(), "https://example.org/a");

    // Refused in turn: no text, a bare space, bad hex digits, a port that is no number, and a raw
    // NUL, which is accepted only as %00.
    for (const std::string& text : {""s, "a b"s, "file:///%zz"s, "http://h:port/"s, "file:///a\0b"s})
        EXPECT_EQ(URL::fromString(text), std::nullopt) << text;
}

TEST(URLTest, RemovingPercentEncodingRefusesWhatIsNotText) {
    // A plus sign stays a plus sign, unlike in form data.
    EXPECT_EQ(removingPercentEncoding("caf%C3%A9%2Fa+b"), "café/a+b");
    // The last is a proper escape, but its byte is not UTF-8.
    for (const char* text : {"100%", "%4", "%GG", "%FF"})
        EXPECT_EQ(removingPercentEncoding(text), std::nullopt) << text;
}

}  // namespace
}  // namespace NuvriUIKit
