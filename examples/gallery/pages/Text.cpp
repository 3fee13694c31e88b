/*
 * Shows what the library's labels can do: alignment, line breaks, tagged styles, links and
 * scripts. Most samples start from one shared body style and one label builder, and vary a single
 * property, so that neighbours in a grid differ only in what their captions name. Tagged text is
 * set as a plain string first and then styled through a table of tag names. A custom underline
 * drawer and a status label that reports clicks show where the host can step in.
 */
#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"
#include "NuvriUIKit/text/NRUKInteractiveLabel.h"
#include "NuvriUIKit/text/NRUKLabelWithExpansionTooltip.h"
#include "NuvriUIKit/text/NRUKUnderlineDrawer.h"
#include "examples/gallery/Kit.h"
#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Gallery {
namespace {

using Break = NSLineBreakMode;

// Narrower than either sample string on a single line, so that wrapping, clipping and truncation
// have something to act on.
constexpr CGFloat sampleWidth = 182;
constexpr std::string_view sentence = "Files that you have not opened for a year are moved to the archive.";
constexpr std::string_view path = "/home/ada/Documents/Reports/2024/Quarterly summary.pdf";

// Replaces the straight underline with a sine wave of one point either way, which repeats about
// every 6.3 points.
class WavyUnderline final : public NSObject, public NRUKUnderlineDrawer {
public:
    void drawUnderline(const CGRect& rect, const NSFont*, const NSColor* color) override {
        // The phase comes from x itself and not from the start of the rect, so two underlined
        // pieces that adjoin on a line continue the same wave.
        const auto wave = [&](CGFloat x) { return CGPoint{x, rect.maxY() - 0.5 + std::sin(x)}; };
        CGPath line;
        line.moveTo(wave(rect.minX()));
        // Goes in half points and stops at or before the right edge. A width of 10 gives 20
        // segments that end at minX + 10; a width of 10.3 also gives 20.
        for (int step = 1; step <= 2 * rect.width(); ++step)
            line.addLineTo(wave(rect.minX() + step / 2.0));
        // There must be a current graphics context, so this may run only in the course of drawing.
        CGContext& context = *NSGraphicsContext::currentCGContext();
        // Text without a colour of its own passes null, and the wave is then black.
        context.setStrokeColor(color ? color->cgColor() : CGColor::black());
        context.stroke(line);
    }
};

// The common starting point for the samples. Natural alignment leaves the side to the writing
// direction, and samples about a fixed side override it.
NRUKFontSettings body() {
    return NRUKFontSettings::withStyle(NRUKBrandFont::body2, NRUKThemeColorBase::surface, NSTextAlignment::natural);
}

// The type parameter lets a subclass go through the same steps, as links() does with
// NRUKInteractiveLabel.
template <class Label = NRUKLabel> Ref<Label> label(std::string_view string, const NRUKFontSettings& style = body()) {
    auto label = make<Label>();
    label->setStringValue(string);
    label->apply(style);
    return label;
}

/// Tints the label's bounds, to show where the text sits in them.
View framed(const View& view, CGSize size) {
    return wrap(make<Box>(Box::Look{.fill = NRUKTheme::onSurfaceExtraLight()}), sized(view, size));
}

View alignments() {
    const Cases<NSTextAlignment> horizontal{{"Left", NSTextAlignment::left},
                                            {"Centre", NSTextAlignment::center},
                                            {"Right", NSTextAlignment::right},
                                            {"Justified", NSTextAlignment::justified}};
    const Cases<NRUKLabelVerticalAlignment> vertical{{"Top", NRUKLabelVerticalAlignment::top},
                                                     {"Centre", NRUKLabelVerticalAlignment::center},
                                                     {"Bottom", NRUKLabelVerticalAlignment::bottom}};
    const auto across = [](NSTextAlignment alignment) {
        // The zero height lets the label take as many lines as the sentence needs.
        return framed(label(sentence, body().with({.alignment = alignment})), {sampleWidth, 0});
    };
    const auto down = [](NRUKLabelVerticalAlignment alignment) {
        const auto sample = label("Archive", body().with({.alignment = NSTextAlignment::center}));
        sample->setShouldUseNSTextFieldSync(false);
        sample->setVerticalAlignment(alignment);
        // The fixed height of 56 is more than the single word needs. Without that spare room, top,
        // centre and bottom would look alike.
        return framed(sample, {sampleWidth, 56});
    };
    Views views;
    for (const auto& [caption, alignment] : horizontal)
        views.push_back(captioned(caption, across(alignment)));
    for (const auto& [caption, alignment] : vertical)
        views.push_back(captioned(caption, down(alignment)));
    // Four columns, one for each horizontal case, so the three vertical cases form the second row.
    return grid(horizontal.size(), views);
}

View lineBreaks() {
    const Cases<Break> modes{
        {"Wrapped by word", Break::byWordWrapping},
        {"Wrapped by letter", Break::byCharWrapping},
        {"Clipped", Break::byClipping},
        {"Head", Break::byTruncatingHead},
        {"Middle", Break::byTruncatingMiddle},
        {"Tail", Break::byTruncatingTail},
    };
    Views views;
    for (const auto& [caption, mode] : modes) {
        const auto sample = label(sentence);
        sample->setLineBreakMode(mode);
        views.push_back(captioned(caption, framed(sample, {sampleWidth, 0})));
    }

    const auto expanding = make<NRUKLabelWithExpansionTooltip>();
    expanding->setStringValue(path);
    expanding->style().apply(body());
    // The tooltip is for a path that has been cut short, and stays away when the label shows all
    // of it.
    expanding->setShowTooltipWhenNotTruncated(false);
    // The tooltip gets the same full string as the label, with no limit on its width, so a long
    // path need not be broken.
    expanding->setToolTipCreationContext(make<NRUKTextTooltipCreator>(
        path, NRUKTextTooltipCreator::TooltipWidth::unlimited(), NRUKFontSettings::caption()));
    views.push_back(captioned("Whole in a tooltip", framed(expanding, {sampleWidth, 0})));
    return grid(4, views);
}

View markup() {
    // The keys are the names inside the brackets: "b" styles what stands between [b] and [/b].
    const NRUKTagStyles styles{
        {"b", body().with({.type = NRUKFontManager::FontTypes::bold})},
        {"alert", body().with({.color = NRUKTheme::critical()})},
        {"line", body().withUnderline(NSUnderlineStyle::single)},
        {"typo", body().withUnderline(NSUnderlineStyle::thick, NRUKTheme::critical())},
    };
    const auto row = [&](std::string_view source) {
        const auto rendered = label(source);
        // The drawer is bound to the thick style alone. So "typo", which is thick, gets the wave,
        // while "line", which is single, keeps the ordinary underline.
        rendered->setUnderlineDrawer(make<WavyUnderline>(), NSUnderlineStyle::thick);
        // The label already holds the source with its tags; this call gives it the styles to
        // resolve them, with body() for the text outside.
        rendered->apply(styles, body());
        return Views{text(source, TextStyle::caption), rendered};
    };
    Views cells;
    // The misspelt word is the one that the wave marks, so correcting it would spoil the sample.
    // The last two strings show a name without a style and a tag without an end.
    for (const auto source :
         {"[b]Done[/b] in [alert]3[/alert] steps", "An [line]ordinary[/line] underline",
          "The host draws [typo]this undreline[/typo]", "Unknown [tags] are text", "A [b]tag left open shows as it is"})
        std::ranges::copy(row(source), std::back_inserter(cells));
    // Each source adds two cells, itself and its result, so two columns put every pair on a row:
    // five sources make five rows.
    return grid(2, cells, gap / 2);
}

View links() {
    const auto status = label("No link has been clicked yet.", body().with({.color = NRUKTheme::onSurfaceSecondary()}));
    // Both links share this callback and are told apart by the identifier: a click on "terms"
    // shows "Clicked: link.terms". It writes to a neighbouring label, which the links have no need
    // to own.
    const auto report = weakly(status.get(), [](NRUKLabel& self, const NRUKAccessibilityIdentifier& link) {
        self.setStringValue("Clicked: " + link.rawValue);
    });
    const Ref accent = NRUKTheme::accent();
    const auto link = body().with({.color = accent}).withUnderline(NSUnderlineStyle::single, accent);
    const auto notice = label<NRUKInteractiveLabel>(
        "By going on you accept the [terms]terms of use[/terms] and the [privacy]privacy notice[/privacy].");
    // Two tables share the tag names: the first gives the look, the second the identifier and the
    // action. A link needs its tag in both.
    notice->apply({{"terms", link}, {"privacy", link}},
                  {{"terms", {"link.terms", report}}, {"privacy", {"link.privacy", report}}}, body());
    return column({notice, status}, gap / 2);
}

View scripts() {
    const Cases<std::string_view> texts{
        {"Latin", "Ångström’s glyphs"},
        {"Arabic", "مَرْحَبًا بِالْعَالَمِ"},
        {"Japanese", "こんにちは、世界"},
        {"Emoji", "👩‍💻 🇮🇸 👍🏽 🎉"},
    };
    return samples(texts, [](std::string_view string) { return label(string, body().with({.size = 20})); });
}

}  // namespace

View textPage() {
    return sections({
        section("Alignment", "A label is as high as its lines, and places them in whatever more it gets.",
                card(alignments())),
        section("Line breaks", "What becomes of text that is wider than its label.", card(lineBreaks())),
        section("Markup", "Each tag names a style.", card(markup())),
        section("Links", "A tag with an action is a link, for the pointer and for screen readers.", card(links())),
        section("Scripts", "Letters that the font lacks come from another.", card(scripts())),
    });
}

}  // namespace Gallery
