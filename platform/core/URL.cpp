/*
 * Splits, edits and joins URLs as text, with GLib doing the parsing and the percent-escaping. A
 * URL keeps its path in escaped form: the readers cut it at its slashes first and unescape
 * afterwards, while appending escapes what it is given. Edits to the path work on a copy and carry
 * the scheme, authority, query and fragment along unchanged.
 */
#include "platform/core/URL.h"

#include "platform/core/internal/GLibPointers.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

std::string escapedPath(std::string_view path) {
    // GLib ends the text at a NUL, which would make the URL name another file.
    std::string escaped;
    // Each pass escapes the text up to the next NUL and writes the NUL itself as "%00". Only "/"
    // and what else a path may hold stay as they are, so a "?", "#" or "%" in a file name cannot
    // be read as syntax.
    for (;;) {
        const std::string stretch(path.substr(0, path.find('\0')));
        escaped += GLibString(g_uri_escape_string(stretch.c_str(), G_URI_RESERVED_CHARS_ALLOWED_IN_PATH, false)).get();
        // The sizes match only when no NUL was left. A path that ends in one takes another pass
        // over empty text: "a\0" gives "a%00".
        if (stretch.size() == path.size())
            return escaped;
        escaped += "%00";
        path.remove_prefix(stretch.size() + 1);
    }
}

std::optional<std::string> unescaped(std::string_view text) {
    // An empty view may have a null data pointer, where GLib expects a string.
    if (text.empty())
        return "";
    // Unescaping to bytes rather than to a C string keeps a decoded NUL: "a%00b" gives three
    // bytes. A malformed escape gives null.
    const CPointer<GBytes, g_bytes_unref> bytes(g_uri_unescape_bytes(text.data(), std::ssize(text), nullptr, nullptr));
    if (!bytes)
        return {};
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
    return std::string(data, size);
}

// The size check keeps the root: "a//" becomes "a", but "//" becomes "/". The result points into
// the caller's text.
std::string_view withoutTrailingSlashes(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.remove_suffix(1);
    return path;
}

// Takes ownership of a string from GLib and copies it; null becomes empty.
std::string taken(char* text) {
    const GLibString owner(text);
    return text ? text : "";
}

bool isUTF8(const std::string& text) {
    // GLib would take a NUL for a fault.
    std::string checked = text;
    std::ranges::replace(checked, '\0', ' ');
    // The length -1 means up to the terminator, which is the true end now that the copy holds no
    // other NUL. A space is as valid a byte as a NUL, so the swap does not change the verdict.
    return g_utf8_validate(checked.c_str(), -1, nullptr);
}

}  // namespace

std::optional<URL> URL::fromString(std::string_view string) {
    // Covers control characters and NUL as well as the space. With a signed `char`, bytes from
    // 0x80 up would be negative and count as blank too.
    const auto isBlank = [](unsigned char byte) { return byte <= ' '; };
    if (string.empty() || std::ranges::any_of(string, isBlank))
        return {};

    char *scheme, *user, *host, *path, *query, *fragment;
    int port;
    // The flag leaves escapes as they are, so that an escaped slash is not mistaken for a
    // separator.
    if (!g_uri_split(std::string(string).c_str(), G_URI_FLAGS_ENCODED, &scheme, &user, &host, &port, &path, &query,
                     &fragment, nullptr))
        return {};

    URL url;
    const GLibString ownedUser(user), ownedHost(host);
    url.scheme_ = taken(scheme);
    if (host) {
        const std::string joined = taken(g_uri_join(G_URI_FLAGS_ENCODED, "x", user, host, port, "", nullptr, nullptr));
        url.authority_ = joined.substr(joined.find("//") + 2);
    }
    url.escapedPath_ = taken(path);
    if (query)
        url.queryAndFragment_ += '?' + taken(query);
    if (fragment)
        url.queryAndFragment_ += '#' + taken(fragment);
    return url;
}

URL URL::fileURL(std::string_view path) {
    URL start;
    start.scheme_ = "file";
    start.authority_ = "";
    // A path relative to "/home" starts there: "b c" gives "/home/b%20c".
    start.escapedPath_ = path.starts_with('/') ? "/" : escapedPath(taken(g_get_current_dir()));
    return start.appendingPathComponent(path);
}

std::string URL::absoluteString() const {
    const std::string prefix = scheme_.empty() ? "" : scheme_ + ':';
    return prefix + (authority_ ? "//" + *authority_ : "") + escapedPath_ + queryAndFragment_;
}

std::optional<URL> URL::asFileURL() const {
    if (escapedPath_.empty())
        return {};
    return fileURL(path());
}

std::string URL::path() const {
    // Trimming comes before unescaping, so an escaped slash at the end, "a%2F", survives as part
    // of the name.
    return unescaped(withoutTrailingSlashes(escapedPath_)).value_or("");
}

std::vector<std::string> URL::pathComponents() const {
    std::vector<std::string> components;
    std::string_view rest = escapedPath_;
    if (rest.starts_with('/'))
        components.emplace_back("/");
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        // Leading, doubled and trailing slashes leave empty names, which are skipped: "/a//b%2Fc"
        // gives "/", "a" and "b/c".
        if (!name.empty())
            components.push_back(unescaped(name).value_or(""));
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
    return components;
}

std::string URL::lastPathComponent() const {
    const std::string_view path = withoutTrailingSlashes(escapedPath_);
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    return path == "/" ? "/" : unescaped(path.substr(path.rfind('/') + 1)).value_or("");
}

URL URL::appendingPathComponent(std::string_view component) const {
    component.remove_prefix(std::min(component.find_first_not_of('/'), component.size()));
    URL url = *this;
    if (component.empty())
        return url;
    // A URL with neither authority nor path stays relative: "a" is appended as "a", not "/a".
    // After a bare host the slash is needed to keep the name out of the host.
    if (!escapedPath_.ends_with('/') && (authority_ || !escapedPath_.empty()))
        url.escapedPath_ += '/';
    url.escapedPath_ += escapedPath(withoutTrailingSlashes(component));
    return url;
}

URL URL::deletingLastPathComponent() const {
    const std::string_view path = withoutTrailingSlashes(escapedPath_);
    URL url = *this;
    // Keeps the last slash and then trims: "/a/b" gives "/a", "/a" gives "/", and a lone "a"
    // leaves nothing.
    url.escapedPath_ = withoutTrailingSlashes(path.substr(0, path.rfind('/') + 1));
    return url;
}

std::optional<std::string> removingPercentEncoding(std::string_view text) {
    auto result = unescaped(text);
    return result && isUTF8(*result) ? result : std::nullopt;
}

}  // namespace NuvriUIKit
