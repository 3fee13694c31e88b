/*
 * Shows one selection view in three designs: tabs, segments and cards. periods() makes the plain
 * view with three choices, and variantsOf() calls it again for each size and each variant, so a
 * change to one sample does not reach another. The cards add an overlay, a separate view that is
 * laid over the selection view and then attached to it. The designer decides the look, while the
 * options supply the content.
 */
#include "NuvriUIKit/buttons/selection/CardSelectionVisualOverlay.h"
#include "NuvriUIKit/buttons/selection/SelectionView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "examples/gallery/Kit.h"

#include <utility>

namespace Gallery {
namespace {

using Content = NRUKStackContentWrapper;
using Designer = NRUKSelectionViewDesigner;
using Overlay = NRUKCardSelectionVisualOverlay;
using Size = NRUKSelectionView::Size;

/// Variants of a selection view, each made by changing a plain one.
using Variants = Cases<Callback<void(NRUKSelectionView&)>>;

constexpr CGFloat stretchedWidth = 480;

// An option known by its title, with an optional icon; without one, content() returns the label
// alone and no empty place for an image.
class Choice final : public NRUKNamedSelectionOption {
public:
    explicit Choice(std::string title, Ref<NRUKVectorImage> icon = {})
        : NRUKNamedSelectionOption(std::move(title)), icon_(std::move(icon)) {}

    std::vector<Content> content() const override {
        if (!icon_)
            return {Content::label(rawValue())};
        return {Content::image(icon_->withSize(18), NRUKTheme::onBackgroundSecondary()), Content::label(rawValue())};
    }

    bool useWidePaddings() const override { return true; }

private:
    Ref<NRUKVectorImage> icon_;
};

// Makes new options at each call and starts on options[1], "Week". The selected option must be one
// of the objects in the list, so it is taken from there and not made again.
Ref<NRUKSelectionView> periods(Designer& designer, Size size = Size::medium) {
    const NRUKSelectionView::Options options{make<Choice>("Day"), make<Choice>("Week"), make<Choice>("Quarter")};
    return make<NRUKSelectionView>(
        designer, NRUKSelectionView::Setup{.brandSize = size, .options = options, .select = options[1]});
}

View variantsOf(Designer& designer, const Callback<void(NRUKDynamicStyle&)>& restyle) {
    const Cases<Size> sizes{
        {"Small", Size::small}, {"Medium", Size::medium}, {"Large", Size::large}, {"Extra large", Size::extraLarge}};
    const Variants variants{
        {"Nothing selected", [](auto& view) { view.select(nullptr); }},
        {"Without sliding", [](auto& view) { view.setEnableActivationAnimation(false); }},
        {"Disabled", [](auto& view) { view.setEnabled(false); }},
        {"Own colours",
         [restyle](auto& view) {
             restyle(view.style());
             // Has to follow restyle(), which only changes values in the style; reloading first
             // would take up the old colours.
             view.reloadStyle();
         }},
    };
    const auto ofSize = [&](Size size) { return periods(designer, size); };
    const auto changed = [&](const auto& change) {
        auto view = periods(designer);
        change(*view);
        return view;
    };
    const View stretched = captioned("Stretched", sized(periods(designer), {stretchedWidth, 0}));
    return card(column({samples(sizes, ofSize), samples(variants, changed), stretched}, 2 * gap));
}

void colorTabs(NRUKDynamicStyle& style) {
    // Styles are keyed by strings, which the compiler cannot check against the names that a
    // designer reads, so a misspelt key would still build.
    style.set("activatingStripColor", nruk::premium());
    style.set("activatingBackgroundColor", NRUKTheme::onBackgroundExtraLight());
}

void colorSegments(NRUKDynamicStyle& style) {
    style.set("activatingBackgroundColor", nruk::premium());
}

View outlinedCards(const Overlay::Outline& outline) {
    const NRUKSelectionView::Options options{make<Choice>("Search", NRUKVectorImage::ic24Search()),
                                             make<Choice>("Calendar", NRUKVectorImage::ic24Calendar()),
                                             make<Choice>("Preview", NRUKVectorImage::ic24ToggleVisibilityOn())};
    const auto cards = make<NRUKSelectionView>(
        Designer::card(),
        NRUKSelectionView::Setup{.brandSize = Size::extraLarge, .options = options, .select = options[1]});
    // Disables the option at the back of the list, "Preview"; the selected one is options[1],
    // "Calendar".
    cards->setEnable(*options.back(), false);
    // The inset leaves room on both sides of the cards. The overlay is pinned to the leading and
    // trailing edges of this outer view, so it reaches 2 * gap past the cards at each end.
    const View place = wrap(make<NSView>(), cards, {.left = 2 * gap, .right = 2 * gap});
    const auto overlay = make<Overlay>(outline);
    emplaceContentViewPinningAnchors(*place, overlay, {NSLayoutAttribute::leading, NSLayoutAttribute::trailing});
    // Comes last, when the cards and the overlay already stand in the same parent and their
    // positions can be related to each other.
    overlay->attach(cards.get());
    return fullWidth(place);
}

}  // namespace

View selectionPage() {
    const View cards = column({outlinedCards({}), outlinedCards({.color = nruk::accent(), .line = 3})}, 2 * gap);
    return sections({
        section("Tabs", "The strip slides to the chosen tab.", variantsOf(Designer::tabs(), colorTabs)),
        section("Segments", "The same view, given another designer.", variantsOf(Designer::segments(), colorSegments)),
        section("Cards", "An overlay draws the line that rises around the chosen card. The last is disabled.",
                card(cards)),
    });
}

}  // namespace Gallery
