/*
 * Checks that changes made in an animation group take its time and curve, can be read midway, and
 * can be exempted by a nested block.
 */
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"

#include "NuvriUIKit/foundation/animation/NRUKCALayer+Presentation.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using testing::DoubleNear;
using testing::Optional;

class AnimateTest : public ThemedTest {
protected:
    // Settles first, so that placing the view is over before a test starts to animate.
    AnimateTest() { ui.settle(); }

    CALayer& layer = place(make<NSView>(), {0, 0, 100, 100})->layer();
};

TEST_F(AnimateTest, ChangesTakeTheDurationAndCanBeReadOnTheWay) {
    bool completed = false;
    NRUKAnimate(
        1, CAMediaTimingFunctions::linear, [&] { layer.setCornerRadius(40); }, [&] { completed = true; });
    ui.advance(251ms);
    // A quarter of the way along a linear curve, the radius is 10 of 40. Under another key no
    // animation is found and the final value comes back. A type that does not fit gives nothing.
    EXPECT_THAT(presentedValue<CGFloat>(layer, "cornerRadius"), Optional(DoubleNear(10, 1)));
    EXPECT_EQ(presentedValue<CGFloat>(layer, "cornerRadius", "borderWidth"), 40);
    EXPECT_EQ(presentedValue<CGRect>(layer, "cornerRadius"), std::nullopt);
    EXPECT_FALSE(completed);

    ui.advance(800ms);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(propertyAnimating(layer, "cornerRadius"));
}

TEST_F(AnimateTest, AGroupWithoutACurveTakesTheEnclosingOneOrEasesInAndOut) {
    const auto expectCurve = [](CAMediaTimingFunction curve) {
        NRUKAnimate(1, [&] { EXPECT_EQ(NSAnimationContext::current().timingFunction(), curve); });
    };
    expectCurve(CAMediaTimingFunctions::easeInOut);
    // The inner group names no curve and takes the one of the group around it.
    NRUKAnimate(1, CAMediaTimingFunctions::easeIn, [&] { expectCurve(CAMediaTimingFunctions::easeIn); });
}

TEST_F(AnimateTest, DontAnimateStillsViewsAndIfAskedPlainLayersForItsOwnBlockOnly) {
    const auto plain = make<CALayer>();
    layer.addSublayer(plain);
    ui.settle();
    NRUKAnimate(1, [&] {
        // With false the view's own layer changes at once, while the plain layer still animates.
        // With true the plain layer is stilled as well. The border set after both blocks animates
        // again, so the exemption ends with its block.
        NRUKDontAnimate(false, [&] {
            layer.setCornerRadius(4);
            plain->setCornerRadius(4);
        });
        NRUKDontAnimate(true, [&] { plain->setBorderWidth(2); });
        layer.setBorderWidth(2);
    });
    EXPECT_THAT(layer.animationKeys(), testing::ElementsAre("borderWidth"));
    EXPECT_THAT(plain->animationKeys(), testing::ElementsAre("cornerRadius"));
}

}  // namespace
}  // namespace NuvriUIKit
