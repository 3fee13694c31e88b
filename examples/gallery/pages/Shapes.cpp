/*
 * Demonstrates the drawing parts: fills, container styles, corner masks, shadows, dashed strokes,
 * rotated images, tooltip bubbles and small controls with states. Most samples are tiles of one
 * shared size, so they can be compared side by side. Shapes take functions for their path, length
 * and corner radius instead of fixed values, so that geometry can follow the bounds. Colours that
 * depend on state or appearance are set in updateLayer(), before the base class does its part.
 * Pill and FocusedPill show how little a control needs on top of the stateful view.
 */
#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "NuvriUIKit/foundation/shapes/NRUKShadowLayer.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeComputable.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTooltipView.h"
#include "NuvriUIKit/foundation/views/NRUKGradientView.h"
#include "NuvriUIKit/foundation/views/NRUKRotationImageView.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Tooltips.h"
#include "examples/gallery/Kit.h"
#include "platform/views/NSWindow.h"

namespace Gallery {
namespace {

using Arrow = NRUKTooltipView::ArrowOrientations;
using Container = NRUKComponentType::Container;
using Modification = NRUKLinePatternModification;

constexpr CGSize tileSize{104, 56};
constexpr CGFloat tileRadius = 12;
constexpr NRUKCornerSettings tileCorner = NRUKCornerSettings::radius(tileRadius);

View tile(NRUKFillView::Filled look) {
    // Fills in the shared corner only where the caller gave none; the capsule in fills() keeps its
    // own round one.
    look.corner = look.corner.value_or(tileCorner);
    return sized(make<NRUKFillView>(std::move(look)), tileSize);
}

View fills() {
    const NRUKFill accent = NRUKFill::color(NRUKTheme::accent());
    const NRUKGradient ramp{{NRUKTheme::accent(), NRUKTheme::success()}};
    // Points are fractions of the tile, so {0, 0} to {1, 0} runs the ramp once across the whole
    // width, whatever the size.
    const NRUKFill linear = NRUKFill::linearGradient({.gradient = ramp, .startPoint = {0, 0}, .endPoint = {1, 0}});
    const NRUKFill radial = NRUKFill::radialGradient({.gradient = ramp, .center = {0.5, 0.5}, .radius = {0.6, 0.6}});
    const auto stock = make<NRUKGradientView>();
    // The qualified name picks the style() of the fill view, where the corner is set, whatever the
    // gradient view declares under the same name.
    stock->NRUKFillView::style().apply({.corner = tileCorner});
    return shelf({
        captioned("Colour", tile({.fills = {accent}})),
        captioned("Border", tile({.borderColor = NRUKTheme::accent(), .borderWidth = 2})),
        captioned("Linear", tile({.fills = {linear}})),
        captioned("Radial", tile({.fills = {radial}})),
        captioned("Gradient view", sized(stock, tileSize)),
        captioned("Capsule", tile({.fills = {linear}, .corner = NRUKCornerSettings::round()})),
    });
}

View containers() {
    const Cases<Container::Style> styles{
        {"Default", Container::Style::default_},    {"Background", Container::Style::background},
        {"Accent", Container::Style::accent},       {"Success", Container::Style::success},
        {"Attention", Container::Style::attention}, {"Negative", Container::Style::negative},
    };
    return samples(styles, [](Container::Style style) {
        const auto view = make<NRUKFillView>();
        // No colour or radius is given here: both come from the style and the corner style that
        // are named.
        view->apply(style, Container::CornerStyle::tile);
        return sized(view, tileSize);
    });
}

View cornerMasks() {
    const Cases<CACornerMask> masks{
        {"All", NRUKCornerMask::all},           {"Top", NRUKCornerMask::top},
        {"Bottom", NRUKCornerMask::bottom},     {"Leading", NRUKCornerMask::leading},
        {"Trailing", NRUKCornerMask::trailing}, {"None", {}},
    };
    return samples(masks, [](CACornerMask mask) {
        const auto view = make<NRUKFillView>();
        view->style().apply(
            {.background = NRUKTheme::accent(), .corner = NRUKCornerSettings::radius(20), .cornerMask = mask});
        return sized(view, tileSize);
    });
}

// Puts a bare shadow layer on a plain box, in contrast to tile(), where the fill view takes the
// shadow as part of its look.
View shadowTile(NRUKShadowType type, const Ref<NSColor>& color, CGSize offset) {
    const auto shadow = make<NRUKShadowLayer>();
    shadow->setClipShadowType(type);
    // The path is a fixed rectangle of tileSize and does not follow the view. The box below must
    // keep the same size and radius, or its edge and the shadow would part.
    shadow->setClipShadowPath(CGPath::roundedRect({{}, tileSize}, tileRadius));
    shadow->setClipShadowColor(color);
    shadow->setClipShadowRadius(8);
    shadow->setClipShadowOffset(offset);
    shadow->setClipShadowOpacity(0.6);
    const auto view = make<Box>(Box::Look{.fill = NRUKTheme::surfaceStateB(), .radius = tileRadius});
    addLayer(*view, shadow);
    return sized(view, tileSize);
}

View shadows() {
    const NRUKShadowSettings lifted{.color = NSColor::black(), .radius = 4, .offset = {0, -2}, .opacity = 0.3};
    const NRUKShadowSettings tinted{.color = NRUKTheme::accent(), .radius = 4, .offset = {0, -2}, .opacity = 0.6};
    return shelf({
        captioned("Fill view", tile({.fills = {NRUKFill::color(NRUKTheme::surfaceStateB())}, .shadow = lifted})),
        captioned("Tinted", tile({.fills = {NRUKFill::color(NRUKTheme::accent())}, .shadow = tinted})),
        captioned("Outer", shadowTile(NRUKShadowType::outer, NSColor::black(), {0, -2})),
        captioned("Outer glow", shadowTile(NRUKShadowType::outer, NRUKTheme::accent(), {})),
        captioned("Inner", shadowTile(NRUKShadowType::inner, NSColor::black(), {0, -2})),
        captioned("Inner glow", shadowTile(NRUKShadowType::inner, NRUKTheme::accent(), {})),
    });
}

class DashedView : public NRUKShapeView {
public:
    void updateLayer() override {
        // A layer keeps the colour that it was given, whatever becomes of the appearance.
        shape().setStrokeColor(NRUKTheme::accent());
        // Runs after the colour is set, so that the base class updates with the current one.
        NRUKShapeView::updateLayer();
    }
};

// Draws the same stroke as a ring or as a straight line. One repetition of the pattern is 16 + 5 +
// 4 + 5 = 30 long, so the line of 112 holds about 3.7 of them, and the ring, whose outer edge is
// about 182, does not divide evenly either. That remainder is what the modification has to deal
// with.
View dashes(bool isRing, Modification modification) {
    const auto view = make<DashedView>();
    NRUKShape& shape = view->shape();
    shape.applyStrokeFromStyle(
        {.width = 3, .pattern = NRUKShape::Pattern{16, 5, 4, 5}, .patternModification = modification});
    // On a loop the end meets the start, so the last space is followed by the first dash; an open
    // line has two free ends.
    shape.setPathLoops(isRing);
    if (isRing) {
        shape.setPath(NRUKShapeComputable::Path::circleInnerStroke.function());
        shape.setPathLength(NRUKShapeComputable::PathLength::circleInnerStroke.function());
        return sized(view, {58, 58});
    }
    // Must agree with the path set below, which runs from minX to maxX and is thus exactly as long
    // as the bounds are wide. Both functions read the bounds when they are called, so they stay in
    // step after a resize.
    shape.setPathLength([](NRUKShape& line) { return line.bounds().width(); });
    shape.setPath([](NRUKShape& line) {
        CGPath path;
        path.moveTo({line.bounds().minX(), line.bounds().midY()});
        path.addLineTo({line.bounds().maxX(), line.bounds().midY()});
        return path;
    });
    // The height equals the stroke width: centred at 1.5, a stroke of 3 fills the view from edge
    // to edge.
    return sized(view, {112, 3});
}

View dashCorrections() {
    const Cases<Modification> modifications{
        {"None", Modification::none},
        {"Dashes", Modification::resizePatternDashes},
        {"Spaces", Modification::resizePatternSpaces},
        {"Both", Modification::resizeDashAndSpace},
        {"Between patterns", Modification::resizeSpaceBetweenPatterns},
    };
    // Crosses two shapes with five modifications, so dashes() is called ten times, with the row's
    // value first and the column's second.
    return matrix(Cases<bool>{{"Line", false}, {"Ring", true}}, modifications, dashes);
}

View rotations() {
    // The drawing points right, so right needs no turn and the other angles count
    // counter-clockwise from there: 90° is up, 180° left and 270° down.
    const auto chevron = [](NRUKRotation rotation) {
        return make<NRUKRotationImageView>(NRUKVectorImage::ic24ControlsChevronRight(), std::nullopt, rotation);
    };
    const auto spinning = chevron(NRUKRotation::zero());
    // Only this image moves; it starts at zero and is set to turn clockwise, against the direction
    // in which the fixed angles grow.
    spinning->startSpinning({.duration = 2, .clockwise = true});
    return shelf({
        captioned("0°", chevron(NRUKRotation::right())),
        captioned("45°", chevron(NRUKRotation::degrees(45))),
        captioned("90°", chevron(NRUKRotation::up())),
        captioned("180°", chevron(NRUKRotation::left())),
        captioned("270°", chevron(NRUKRotation::down())),
        captioned("Spinning", spinning),
    });
}

View bubble(Arrow arrow) {
    const auto view = make<NRUKTooltipView>();
    view->style().apply({.backgroundColor = NRUKTheme::accent()});
    view->setArrowOrientation(arrow);
    // Set for each orientation, including the one without an arrow, where there is nothing to
    // place.
    view->setArrowPosition(NRUKTooltipView::ArrowPosition::relative(NRUKTooltipView::ArrowRelativePositions::middle));
    view->setNestedView(
        wrap(make<NSView>(), text("Tooltip", TextStyle::body, NRUKTheme::onAccent()), {12, 20, 12, 20}));
    return view;
}

View bubbles() {
    const Cases<Arrow> arrows{
        {"Top", Arrow::top},   {"Right", Arrow::right},   {"Bottom", Arrow::bottom},
        {"Left", Arrow::left}, {"No arrow", Arrow::none},
    };
    return samples(arrows, bubble);
}

/// The smallest control there is: a shape in the colour of its state, and a title.
class Pill : public NRUKStatefulView {
public:
    void init(std::string_view title) {
        // Given as a function and not a number, so the ends can stay round at whatever size the
        // title and its insets lead to.
        shape().setCornerRadius(NRUKShapeComputable::CornerRadius::round.function());
        emplaceContentView(*this, text(title, TextStyle::strong, NRUKTheme::onAccent()), {.insets = {8, 20, 8, 20}});
        setAccessibilityRole(NSAccessibilityRole::button);
        setAccessibilityTitle(std::string(title));
    }

    void updateLayer() override {
        // Looked up again at each update, so a change of state needs no code of its own here. The
        // colour goes to the shape before the base class updates the layer.
        const NRUKStatefulSettings<NSColor> colors(
            {.normal = NRUKTheme::accent(), .hover = NRUKTheme::accentStateA(), .pressed = NRUKTheme::accentStateB()});
        shape().setBackgroundColor(colors[state()]);
        NRUKStatefulView::updateLayer();
    }
};

/// Takes the focus at a click, and from the start if nothing else has it.
class FocusedPill : public Pill {
public:
    FocusedPill() {
        focus().setEnableRegularFocus(true);
        focus().setDrawFocusRing(false);
    }

    // Needs a window, as the pointer is used without a test; viewDidMoveToWindow() checks for one
    // before it calls this.
    void performAction() override { window()->makeFirstResponder(this); }

protected:
    void viewDidMoveToWindow() override {
        Pill::viewDidMoveToWindow();
        // This also runs when the view leaves its window, and then window() is null. A window is
        // its own first responder while no view has the focus, so the comparison keeps the pill
        // from taking the focus away from another view.
        if (window() && window()->firstResponder() == window())
            performAction();
    }
};

View liveControls() {
    const auto hint = make<Pill>("Rest the pointer here");
    // The creator carries the text, width limits of 80 and 240 and the font; the pill itself needs
    // no code for its tooltip.
    hint->setToolTipCreationContext(make<NRUKTextTooltipCreator>(
        "A tooltip opens after half a second.", NRUKTextTooltipCreator::TooltipWidth::limitWidth(80, 240),
        NRUKStyleGuide::NRUKTextTooltipCreator::font()));
    return shelf({captioned("Focus ring", make<FocusedPill>("Click to focus")), captioned("Live tooltip", hint)});
}

}  // namespace

View shapesPage() {
    return sections({
        section("Focus and tooltips", "Every control can have both; the ring follows the control's shape.",
                card(liveControls())),
        section("Bubbles", "A tooltip points at its control from any edge.", card(bubbles())),
        section("Fills", "A fill view stacks colours and gradients under one corner and border.", card(fills())),
        section("Containers", "Its look can come from the design tokens.", card(containers())),
        section("Corner masks", "", card(cornerMasks())),
        section("Shadows", "A shadow layer draws the shadow of any path, outside or inside it.", card(shadows())),
        section("Dash correction", "What is stretched so that whole repetitions of a pattern fill the path.",
                card(dashCorrections())),
        section("Rotation", "One drawing serves for every direction.", card(rotations())),
    });
}

}  // namespace Gallery
