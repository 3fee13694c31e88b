/*
 * Checks how a separator takes its thickness, colour and pattern from tokens and from style
 * changes. Each test makes one through the fixture, which gives it a length of 100 but leaves the
 * thickness to the separator. Frames then show the layout, and the coloured runs along a row of
 * pixels show the drawing.
 */
#include "NuvriUIKit/indicators/NRUKSeparator.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Indicators.h"
#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

namespace NuvriUIKit {
namespace {

class NRUKSeparatorTest : public IndicatorTest {
protected:
    /// 100 long in whichever direction it does not fix itself.
    Ref<NRUKSeparator> makeSeparator() {
        auto separator = show(make<NRUKSeparator>());
        for (const auto& side : {separator->widthAnchor(), separator->heightAnchor()}) {
            const auto length = side.constraintEqualToConstant(100);
            // A low priority lets the separator's own thickness win in its direction: with a line
            // width of 2 the size becomes 100 by 2, not 100 by 100.
            length->setPriority(NSLayoutPriorities::defaultLow);
            length->setActive(true);
        }
        return separator;
    }
};

TEST_F(NRUKSeparatorTest, StartsFromTheTokensAndFollowsTheAppearance) {
    // The tokens have to be in place before the separator is made, since it starts from them.
    NRUKStyleGuide::NRUKSeparator::lineWidth = [] { return 2.0; };
    NRUKStyleGuide::NRUKSeparator::color = [this] { return make<NRUKThemedColor>(red, green); };
    const auto separator = makeSeparator();
    EXPECT_EQ(runs(*separator, red, 0.5), (Runs{{0, 100}}));
    EXPECT_EQ(separator->frame().size, (CGSize{100, 2}));

    // The themed colour holds red for the light and green for the dark appearance, and the
    // separator follows without being styled again.
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_EQ(runs(*separator, green, 1.5), (Runs{{0, 100}}));
}

TEST_F(NRUKSeparatorTest, EachOrientationKeepsItsOwnThickness) {
    const auto separator = makeSeparator();
    const auto sizeAfter = [&](const NRUKSeparator::Style::Changes& changes) {
        separator->style().apply(changes);
        ui.settle();
        return separator->frame().size;
    };
    EXPECT_EQ(sizeAfter({.color = red, .lineWidth = 3}), (CGSize{100, 3}));
    EXPECT_EQ(sizeAfter({.isHorizontal = false, .lineWidth = 4}), (CGSize{4, 100}));
    EXPECT_EQ(runs(*separator, red, 0.5), (Runs{{0, 4}}));
    EXPECT_EQ(runs(*separator, red, 99.5), (Runs{{0, 4}}));
    // No width is given here, so the 3 set while horizontal must have outlived the 4 set for the
    // vertical line.
    EXPECT_EQ(sizeAfter({.isHorizontal = true}), (CGSize{100, 3}));
}

TEST_F(NRUKSeparatorTest, DotsAreSpreadOverTheLengthAndSpacedByTheWidth) {
    const auto separator = makeSeparator();
    separator->style().apply({.style = NRUKSeparator::Styles::doted, .color = red, .lineWidth = 4});
    const Runs dots = runs(*separator, red, 2);
    // An assertion that ends the test, because front() must not be called on an empty list.
    ASSERT_EQ(dots.size(), 12U);
    EXPECT_EQ(dots.front(), std::pair(0, 4));

    separator->style().apply({.lineWidth = 10});
    // The row at 5 is the middle of the thicker line, as 2 was for the line of 4.
    EXPECT_EQ(runs(*separator, red, 5).size(), 4U);
    separator->style().apply({.style = NRUKSeparator::Styles::regular});
    EXPECT_EQ(runs(*separator, red, 0.5), (Runs{{0, 100}}));
}

}  // namespace
}  // namespace NuvriUIKit
