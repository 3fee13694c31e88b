/*
 * Builds the gallery page for progress bars, rings, status glyphs, ellipses, badges and
 * separators. Most samples are tables of captions and changes: a plain view is made, the change or
 * style is applied, and the result is laid out under its caption. Views that need outside help to
 * move are wrapped in a Driver, whose clock sets their progress or replays them. The others are
 * started once and run by themselves, or stand still.
 */
#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"
#include "NuvriUIKit/indicators/NRUKBadge.h"
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"
#include "NuvriUIKit/indicators/NRUKElipsesAnimation.h"
#include "NuvriUIKit/indicators/NRUKLinearProgressView.h"
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"
#include "NuvriUIKit/indicators/NRUKSeparator.h"
#include "NuvriUIKit/indicators/NRUKStatusView.h"
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "examples/gallery/Kit.h"

#include <cmath>
#include <numbers>

namespace Gallery {
namespace {

using Bar = NRUKLinearProgressView;
using BusyBar = NRUKLinearUndeterministicProgressView;
using Glyph = NRUKStatusView::Variant;
using Ring = NRUKCircularProgressView;
using RingSize = NRUKComponentType::NRUKCircularProgressView;

/// Variants of a view, each made by changing a plain one.
template <class T> using Variants = Cases<Callback<void(T&)>>;

constexpr CGFloat columnWidth = 248;
// One full swing from empty to full and back, which is 8 seconds at 60 frames a second.
constexpr std::uint32_t cycleFrames = 480;
// Time between two plays of a status glyph, 4 seconds at 60 frames a second, so the finished
// drawing stays up for a while.
constexpr std::uint32_t replayFrames = 240;

/// Holds a view, and calls `step` with the number of each frame for as long as it lives.
class Driver : public NSView {
public:
    explicit Driver(const Callback<void(std::uint32_t)>& step) {
        // The driver owns the clock and the clock owns this callback, so a strong reference back
        // would keep all of them alive for good. `step` is copied, since the caller's may be gone
        // by the first frame.
        clock_->startUnlessAnimating(weakly(this, [step](Driver& self) { step(self.clock_->currentFrame()); }));
    }

private:
    Ref<NRUKLinearAnimationContext> clock_ = make<NRUKLinearAnimationContext>(NRUKLinearAnimationContext::Frames{});
};

// The step holds the view, and the driver holds the step and contains the view, so the view never
// needs to know of its driver.
template <class T> View fillingAndEmptying(const Ref<T>& view) {
    const auto step = [view](std::uint32_t frame) {
        // Half of one minus a cosine stays within 0 and 1 and slows down at both ends. The added 1
        // shifts the start: frame 0 gives about 0.23, the bar is full near frame 164 and empty
        // near 404.
        view->setProgress((1 - std::cos(2 * std::numbers::pi * frame / cycleFrames + 1)) / 2);
    };
    return wrap(make<Driver>(step), view);
}

// "Plain" and "Clockwise" come with an empty change, which is called like any other, so calling an
// empty Callback has to do nothing.
template <class T> Ref<T> changed(const Callback<void(T&)>& change) {
    auto view = make<T>();
    change(*view);
    return view;
}

// Gives the bar a progress line and a track of the same width and dashes. The line is taken by
// value and reused for the track, with its colour swapped and its shadow removed, so only the
// progress glows. Both lines are overwritten, so a caller who wants something else must set it
// after this call.
void thicken(Bar& bar, NRUKLineStyle line = {.width = 8}) {
    bar.setStyle(Bar::Styles::round);
    line.cap = CGLineCap::round;
    line.color = nruk::accent();
    bar.setProgressLine(line);
    line.color = NRUKTheme::onBackgroundLight();
    line.shadowColor = nullptr;
    bar.setBackgroundLine(line);
}

View progressBars() {
    const Variants<Bar> variants{
        {"Plain", {}},
        {"Disabled", [](Bar& bar) { bar.setEnabled(false); }},
        {"Against the reading direction", [](Bar& bar) { bar.setDirection(Bar::Direction::invertedNatural); }},
        {"Round", [](Bar& bar) { thicken(bar); }},
        {"Gradient",
         [](Bar& bar) {
             thicken(bar);
             bar.setProgressGradient(NRUKGradient{{nruk::accent(), nruk::premium(), nruk::critical()}});
         }},
        {"Dashed",
         [](Bar& bar) {
             thicken(bar, {.width = 8, .pattern = {{16, 12}}});
         }},
        {"Drop",
         [](Bar& bar) {
             thicken(bar, {.width = 4});
             bar.setDropWidth(8);
         }},
        {"Border",
         [](Bar& bar) {
             thicken(bar, {.width = 12});
             // Replaces the track that thicken has just set, keeping its width of 12 so that the
             // border fits round the progress.
             bar.setBackgroundLine({.width = 12});
             bar.setBackgroundBorder({.color = nruk::accent(), .width = 1});
         }},
        {"Glow", [](Bar& bar) { thicken(bar, {.width = 4, .shadowColor = nruk::accent(), .shadowRadius = 3}); }},
    };
    Views bars;
    for (const auto& [caption, change] : variants) {
        const Ref bar = changed(change);
        sized(bar, {columnWidth, 20});
        bars.push_back(captioned(caption, fillingAndEmptying(bar)));
    }
    return card(grid(3, bars, 2 * gap));
}

View busyBars() {
    const Cases<BusyBar::Style::Changes> looks{
        {"Plain", {}},
        {"Round", {.backgroundCornerRadius = 4, .progressCornerRadius = 4, .progressWidth = 8}},
        {"Without a track",
         {.backgroundColor = NSColor::clear(), .progressColor = nruk::premium(), .progressWidth = 2}},
    };
    Views bars;
    for (const auto& [caption, look] : looks) {
        const auto bar = make<BusyBar>();
        bar->style().apply(look);
        bar->startAnimating();
        // Read after the look is applied, since the look may change the width.
        const CGFloat thickness = bar->progressLine().width;
        // Centres the bar in a place 8 high, so that thin and thick bars line up: a width of 8
        // gets a top of 0, and a width of 2 gets 3. The floor keeps the offset whole for odd
        // widths.
        const View place =
            wrap(make<NSView>(), sized(bar, {columnWidth, thickness}), {.top = std::floor(4 - thickness / 2)});
        bars.push_back(captioned(caption, sized(place, {0, 8})));
    }
    return card(grid(3, bars, 2 * gap));
}

// The change comes after the size, because dot works from the lines the ring has at that moment. A
// spinning ring animates itself and gets no Driver, so nothing sets its progress.
View ring(RingSize size, const Callback<void(Ring&)>& change, bool spins) {
    const auto view = make<Ring>();
    view->apply(size, {ConstraintDimension::width, ConstraintDimension::height});
    change(*view);
    if (!spins)
        return fillingAndEmptying(view);
    view->startAnimating();
    return view;
}

void dot(Ring& ring) {
    const auto dotted = [](NRUKLineStyle line) {
        // A dash of length 0 leaves just its two caps, which are a round dot as wide as the line
        // when the caps are round. With a width of 4 the dots are 8 apart from centre to centre,
        // with 4 clear between them.
        line.pattern = {0, 2 * line.width};
        return line;
    };
    // Starts from the ring's present lines, so their widths and colours are kept and only the
    // pattern changes.
    ring.setProgressLine(dotted(ring.progressLine()));
    ring.setBackgroundLine(dotted(ring.backgroundLine()));
}

View rings() {
    const Variants<Ring> variants{
        {"Clockwise", {}},
        {"Reverse", [](Ring& ring) { ring.setFillingStyle(NRUKCircularProgressFill::reverse); }},
        {"Both ways", [](Ring& ring) { ring.setFillingStyle(NRUKCircularProgressFill::double_); }},
        {"Dotted", dot},
        {"Outlined", [](Ring& ring) { ring.setBackgroundBorder({.color = nruk::accent(), .width = 1}); }},
        {"Disc", [](Ring& ring) { ring.setBackgroundColor(make<NSColor>(0, 0, 0, 0.5)); }},
    };
    // The flag beside each size is the `spins` argument of ring.
    const Cases<std::pair<RingSize, bool>> rows{
        {"Big", {RingSize::big, false}}, {"Small", {RingSize::small, false}}, {"Spinning", {RingSize::small, true}}};
    return card(
        matrix(rows, variants, [](auto row, const auto& change) { return ring(row.first, change, row.second); }));
}

// A row of the glyph table. The rows are filled in by position, so the order of the members
// matters. Layout and side are set separately and must be chosen to suit each other: here large
// goes with 48, medium with 32 and small with 20.
struct GlyphLook {
    Glyph::SecondaryType type;
    Glyph::Layout layout = Glyph::Layout::large;
    CGFloat side = 48;
    Glyph::ColorScheme scheme = Glyph::ColorScheme::colored;
};

View glyph(const GlyphLook& look, NRUKStatusView::State state) {
    const auto view = make<NRUKStatusView>(state);
    view->apply(look.type, look.layout, look.scheme);
    const auto replay = [view](std::uint32_t frame) {
        // Frame 0 is a multiple too, so the first play does not wait for a full period.
        if (frame % replayFrames == 0)
            view->startAnimating();
    };
    return wrap(make<Driver>(replay), sized(view, {look.side, look.side}));
}

View glyphs() {
    using enum NRUKComponentType::NRUKStatusView::SecondaryType;
    using enum NRUKStatusViewState;
    const Cases<GlyphLook> looks{
        {"Filled", {filled}},
        {"Stroked", {stroked}},
        {"Symbol only", {symbolOnly}},
        {"Medium", {stroked, Glyph::Layout::medium, 32}},
        {"Small", {filled, Glyph::Layout::small, 20}},
        {"Disabled", {filled, Glyph::Layout::medium, 32, Glyph::ColorScheme::disabled}},
    };
    // Two captions read "Triangle"; each belongs to the state just before it.
    const Cases<NRUKStatusView::State> states{
        {"Success", success},     {"Info", info},
        {"Attention", attention}, {"Triangle", attentionTriangle},
        {"Warning", warning},     {"Triangle", warningTriangle},
        {"Failure", failure},
    };
    return card(matrix(looks, states, glyph));
}

// The look is applied before the animation starts, so it runs with the final style from the
// beginning.
View ellipses(const NRUKElipsesAnimation::Style::Changes& look) {
    const auto view = make<NRUKElipsesAnimation>();
    view->style().apply(look);
    view->startAnimating();
    return sized(view, {64, 64});
}

// A badge with nothing to show is hidden, so each variant gives it a count, an image or a view of
// its own besides any styling.
View badges() {
    const Variants<NRUKBadge> variants{
        {"Count", [](NRUKBadge& badge) { badge.setBadgeCount(3); }},
        {"Many, in a smaller font",
         [](NRUKBadge& badge) {
             const auto font = NRUKFontSettings::withStyle(NRUKBrandFont::buttonSmall, NRUKTheme::onCritical());
             // Only the size differs from the brand font; the rest of the settings, the colour
             // among them, carry over.
             badge.style().apply({.fontSettings = font.with({.size = 10})});
             badge.setBadgeCount(42);
         }},
        {"Image",
         [](NRUKBadge& badge) {
             const auto icon =
                 NRUKVectorImage::ic24ToggleVisibilityOn()->withColor(NRUKTheme::onAccent())->withSize(16);
             badge.setImage(vectorImage(*icon));
             badge.style().apply({.backgroundSettings = nruk::accent()});
         }},
        {"Own view",
         [](NRUKBadge& badge) {
             const View label = text("New", TextStyle::strong, NRUKTheme::onSuccess());
             badge.setCustomView(wrap(make<NSView>(), label, {2, 8, 2, 8}));
             // With so low a priority the badge hardly resists being wider than its own content,
             // so the width of the custom view can decide.
             badge.setContentHuggingPriority(1, NSLayoutOrientation::horizontal);
             badge.style().apply({.backgroundSettings = nruk::success()});
         }},
    };
    return card(samples(variants, changed<NRUKBadge>));
}

// Fixes only the length, 120 across or 40 down, and leaves the thickness to the style. A look that
// does not mention the direction counts as horizontal, so "Plain" gets the wide box.
View separator(const NRUKSeparator::Style::Changes& look) {
    const auto line = make<NRUKSeparator>();
    line->style().apply(look);
    return sized(line, look.isHorizontal.value_or(true) ? CGSize{120, 0} : CGSize{0, 40});
}

}  // namespace

View indicatorsPage() {
    const auto doted = NRUKSeparator::Styles::doted;
    const Cases<NRUKElipsesAnimation::Style::Changes> ellipsesLooks{
        {"Plain", {}},
        {"Bold", {.color = nruk::accent(), .lineWidth = 3}},
        {"Padded", {.color = nruk::premium(), .padding = 12}},
    };
    // What a look leaves out keeps its default. The last entry is filled in by position: style,
    // direction, colour and line width.
    const Cases<NRUKSeparator::Style::Changes> separatorLooks{
        {"Plain", {}},
        {"Bold", {.color = nruk::accent(), .lineWidth = 2}},
        {"Dotted", {.style = doted, .color = NRUKTheme::onSurfaceSecondary(), .lineWidth = 2}},
        {"Upright", {.isHorizontal = false}},
        {"Upright, dotted", {doted, false, NRUKTheme::onSurfaceSecondary(), 2}},
    };
    return sections({
        section("Progress bar", "Two lines, each with its own colour or gradient, dashes, border and shadow.",
                progressBars()),
        section("Busy bar", "For work whose end is not known.", busyBars()),
        section("Ring", "Shows progress, or spins.", rings()),
        section("Status", "The outline and the tick are drawn on in a second.", glyphs()),
        section("Ellipses", "Three circles that swing in space.", card(samples(ellipsesLooks, ellipses))),
        section("Badge", "Hidden for as long as it has nothing to show.", badges()),
        section("Separator", "", card(samples(separatorLooks, separator))),
    });
}

}  // namespace Gallery
