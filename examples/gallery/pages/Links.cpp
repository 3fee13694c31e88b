/*
 * Builds three groups of samples: links that react to a click, text too long for its field, and
 * file paths. Links and paths open nothing here; their callbacks come from reporter(), which
 * writes the clicked title or path into a status line below the samples. links() and paths() each
 * make their own status line, so a click in one card leaves the other alone. linkSections() wraps
 * the groups in cards and is the one function that other files can call.
 */
#include "NuvriUIKit/fields/paths/NRUKParallaxPathControlWrapper.h"
#include "NuvriUIKit/fields/paths/NRUKParallaxTextField.h"
#include "NuvriUIKit/fields/text/NRUKStatefullTextField.h"
#include "examples/gallery/Kit.h"

#include <string>
#include <string_view>

namespace Gallery {
namespace {

using Fonts = NRUKStatefulSettings<NRUKFontSettings>;

// Both strings below have to be wider than this; text that fits would neither slide nor be
// truncated, and the samples would show nothing.
constexpr CGFloat sampleWidth = 380;
constexpr std::string_view sentence =
    "Files that you have not opened for a year are moved to the archive, where they stay until you delete them.";
constexpr std::string_view longPath =
    "/home/ada/Documents/Projects/Analytical engine/Notes/Drafts/Bernoulli numbers.pdf";

/// Lets the links and the paths say what was clicked, in place of opening anything.
Callback<void(std::string_view)> reporter(const Ref<NSTextField>& status, std::string prefix) {
    // The callback keeps its own copy of the prefix, as the parameter is gone by the time of a
    // click. With the prefix "Clicked: " and the subject "Terms of use" the field reads "Clicked:
    // Terms of use".
    return weakly(status.get(), [prefix](NSTextField& field, std::string_view subject) {
        field.setStringValue(prefix + std::string(subject));
    });
}

View links() {
    const auto status = text("Click a link.", TextStyle::caption);
    // This lambda borrows status by reference and is called only while links() runs. The lambda
    // that it returns lives on in a field, so that one owns its reporter and refers to no local.
    const auto reporting = [&](std::string prefix) {
        return [report = reporter(status, std::move(prefix))](NSTextField& link) { report(link.stringValue()); };
    };
    const auto link = [&](std::string_view title, const Fonts& fonts) {
        auto field = make<NRUKStatefullTextField>();
        field->setStringValue(title);
        field->setUnderlineOnHover(true);
        field->style().apply(fonts, NRUKStatefulViewStates::normal);
        field->setClickCallback(reporting("Clicked: "));
        return field;
    };
    const auto patient = link("Release notes", Fonts::hyperlinkPrimary());
    // Comes on top of the single-click callback that link() has already set, so this field has one
    // for each.
    patient->setDoubleClickCallback(reporting("Double-clicked: "));
    const View samples = shelf({
        captioned("Primary", link("Terms of use", Fonts::hyperlinkPrimary())),
        captioned("Secondary", link("Privacy policy", Fonts::hyperlinkSecondary())),
        captioned("With a double click", patient),
    });
    return fullWidth(column({samples, status}));
}

View parallaxText() {
    return samples(Cases<bool>{{"At the leading edge", false}, {"At the trailing edge", true}}, [](bool trailing) {
        const auto field = make<NRUKParallaxTextField>();
        field->setStringValue(sentence);
        field->setAlignTrailing(trailing);
        return sized(field, {sampleWidth, 0});
    });
}

// Serves the path control and its wrapper alike: a Control needs a setClickCallback() that accepts
// a callable taking a URL, and a show() that takes a string.
template <class Control> View showingLongPath(const Ref<Control>& control, const Ref<NSTextField>& status) {
    control->setClickCallback([report = reporter(status, "Clicked: ")](const URL& url) { report(url.path()); });
    control->show(std::string(longPath));
    return sized(control, {sampleWidth, 0});
}

View paths() {
    const auto status = text("Click a folder.", TextStyle::caption);
    const auto wrapper = make<NRUKParallaxPathControlWrapper>();
    wrapper->setLabelLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    const View samples = shelf({
        captioned("Path control", showingLongPath(make<NRUKParallaxPathControl>(), status)),
        captioned("Plain text until the pointer comes", showingLongPath(wrapper, status)),
    });
    return fullWidth(column({samples, status}));
}

}  // namespace

/// The end of the page of fields.
View linkSections() {
    return sections({
        section("Links", "Text that takes a click, and may tell it from a double click.", card(links())),
        section("Parallax text", "What does not fit slides into view under the pointer.", card(parallaxText())),
        section("Paths", "Every component is a link, however long the path.", card(paths())),
    });
}

}  // namespace Gallery
