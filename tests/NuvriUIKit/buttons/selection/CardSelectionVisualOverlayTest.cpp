/*
 * Checks the line that an overlay draws along a row of cards: up and around the attached card, and
 * along the bottom elsewhere. Each test shows the row with the overlay on top, then samples pixels
 * at set places of a card and compares the names of those that have the line's colour. Clicks,
 * selection, colours, appearance and reattaching are varied in between.
 */
#include "NuvriUIKit/buttons/selection/CardSelectionVisualOverlay.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"
#include "tests/NuvriUIKit/buttons/selection/SelectionTest.h"

namespace NuvriUIKit {
namespace {

using Overlay = NRUKCardSelectionVisualOverlay;

class CardSelectionVisualOverlayTest : public SelectionTest {
protected:
    // The row has to exist first, as the overlay is attached to its view. Pinning both sides makes
    // the line span the whole content and not just the cards.
    void showOverlay(const Overlay::Outline& outline) {
        showRow(Designer::card());
        overlay = make<Overlay>(outline);
        emplaceContentViewPinningAnchors(content(), overlay, {NSLayoutAttribute::leading, NSLayoutAttribute::trailing});
        overlay->attach(view.get());
        ui.settle();
    }

    /// The places at which the line shows along a card.
    std::string outlineOf(NSView& card, const Ref<NSColor>& color) {
        const CGRect bounds = card.bounds();
        // The order here is the order of names in the result, and each name ends in a space so
        // that they can be joined. The half points aim at pixel centres.
        const std::pair<const char*, CGPoint> places[] = {{"left ", {0.5, bounds.midY()}},
                                                          {"top ", {bounds.midX(), bounds.maxY() - 0.5}},
                                                          {"right ", {bounds.maxX() - 0.5, bounds.midY()}},
                                                          {"corner ", {0.5, bounds.maxY() - 0.5}},
                                                          {"bottom ", {bounds.midX(), 1.5}}};
        std::string found;
        for (const auto& [name, point] : places)
            if (colorAt(card, point) == color->cgColor())
                found += name;
        return found;
    }

    Ref<Overlay> overlay;
};

TEST_F(CardSelectionVisualOverlayTest, RisesAroundTheCardThatIsClickedThroughIt) {
    showOverlay({.color = red});
    // "corner " is missing because the line bends there and leaves the outermost pixel free.
    EXPECT_EQ(outlineOf(button(0), red), "left top right ");
    EXPECT_EQ(outlineOf(button(1), red), "bottom ");

    ui.click(button(1));
    EXPECT_EQ(outlineOf(button(0), red), "bottom ");
    EXPECT_EQ(outlineOf(button(1), red), "left top right ");
    // Both ends of the 400 wide overlay carry the line, well outside the raised card.
    EXPECT_EQ(colorAt(*overlay, {0.5, 0.5}), red->cgColor());
    EXPECT_EQ(colorAt(*overlay, {399.5, 0.5}), red->cgColor());

    // Clearing the selection leaves the line around the card it was last on.
    view->select(nullptr);
    EXPECT_EQ(outlineOf(button(1), red), "left top right ");
}

TEST_F(CardSelectionVisualOverlayTest, ShowsItsTokensItsSettersAndTheAppearance) {
    NRUKComponentTypeSettings::NRUKCardSelectionVisualOverlay::color = [&] {
        return make<NRUKThemedColor>(red, green);
    };
    // With no colour given, the overlay takes it from the token, and its themed colour follows the
    // appearance.
    showOverlay({});
    EXPECT_EQ(outlineOf(button(1), red), "bottom ");
    app.setAppearance(NSAppearance::darkAqua);
    EXPECT_EQ(outlineOf(button(1), green), "bottom ");

    overlay->setColor(blue);
    overlay->setLineWidth(4);
    // At the far right, clear of the cards, a line of 4 covers y 3.5 but no longer 4.5.
    EXPECT_EQ(colorAt(*overlay, {399.5, 3.5}), blue->cgColor());
    EXPECT_EQ(colorAt(*overlay, {399.5, 4.5}), white->cgColor());
}

TEST_F(CardSelectionVisualOverlayTest, BendsThatCannotBeDrawnBecomeLines) {
    showOverlay({.color = red, .line = 4});
    for (const CGFloat radius : {0, 2}) {
        overlay->setCornerRadius(radius);
        overlay->attach(view.get());
        ui.settle();
        EXPECT_THAT(outlineOf(button(0), red), testing::StartsWith("left top right ")) << radius;
    }
}

TEST_F(CardSelectionVisualOverlayTest, LetsGoOfOneViewForAnother) {
    showOverlay({.color = red});
    const auto other = place(make<NSView>(), {200, 50, 80, 60});
    overlay->attach(other.get());
    EXPECT_EQ(outlineOf(*other, red), "left top right ");
    // The card loses even its bottom line, as the overlay has moved to the other view.
    EXPECT_EQ(outlineOf(button(0), red), "");

    overlay->attach(nullptr);
    // Moving the view after letting go shows that the overlay no longer follows it.
    other->setFrame({100, 150, 80, 60});
    EXPECT_EQ(outlineOf(*other, red), "");
}

}  // namespace
}  // namespace NuvriUIKit
