/*
 * Checks image views that choose picture, tint and opacity by state, and the views that turn or
 * spin their content. Most drawing tests use a bar that points right from the centre and read the
 * colour at one of four points to learn its tint or its direction. The fixture sets the tints a
 * button gives to its icons, and a view takes them on once it has been told the button's style.
 * Pixels are read after the interface has settled, so that pending layout and drawing are
 * included.
 */
#include "NuvriUIKit/foundation/views/NRUKRotationImageView.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "platform/graphics/NSBezierPath.h"
#include "platform/graphics/NSImage.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

#include <numbers>
#include <string>
#include <utility>

namespace NuvriUIKit {
namespace {

using enum NRUKStatefulViewStates;
using Control = NRUKComponentType::Control;
using Tints = NRUKStatefulImageView::Tints;

constexpr CGFloat pi = std::numbers::pi;
constexpr CGColor black = CGColor::black();
constexpr CGColor white = CGColor::white();

// Where a pointer of 20 by 20 points shows when it is turned each way.
constexpr CGPoint right{17, 10}, up{10, 17}, left{3, 10}, down{10, 3};

/// A black bar from the centre to the right edge.
Ref<NRUKVectorImage> pointer(std::string name = "pointer", const NRUKVectorImage::RightToLeft& rightToLeft = {}) {
    // Paints with the last colour of the list, so an untinted bar is black and the grey is left
    // unused. The bar covers x from 10 to 20 and y from 7 to 13, which contains the point for
    // right. A quarter turn anticlockwise moves it over the point for up.
    const auto draw = [](CGRect, const NRUKVectorImage::Colors& colors, CGFloat) {
        colors.back()->setFill();
        NSBezierPath(CGPath::rect({10, 7, 10, 6})).fill();
        return true;
    };
    const NRUKVectorImage::Colors colors{NSColor::gray(), NSColor::black()};
    return make<NRUKVectorImage>(std::move(name), 20, 20, colors, rightToLeft, draw);
}

class ImageViewsTest : public ThemedTest {
protected:
    ImageViewsTest() {
        // Gives the same tints for whatever style and size is asked. Hover has no tint of its own,
        // so a hovered icon shows the red of normal.
        NRUKComponentTypeSettings::Control::foreground = [](auto, auto) {
            return Tints({.normal = NSColor::red(), .pressed = NSColor::blue()});
        };
    }

    // Tells the view the button's style, as a button would do for its icon. From then on the
    // button's tints apply unless the view has its own.
    static void joinButton(NRUKButtonStylable& view) {
        view.updateButtonStyle(Control::Style::primary, Control::Size::small, NRUKThemeColorBase::background);
    }

    CGColor colorAt(NSView& view, CGPoint point) {
        ui.settle();
        return ui.colorAt(view, point);
    }

    // The two sizes differ, so the frame alone tells which image is shown.
    Ref<NSImage> small = make<NSImage>(CGSize{8, 8});
    Ref<NSImage> large = make<NSImage>(CGSize{30, 16});
};

TEST_F(ImageViewsTest, ShowsTheImageAndOpacityOfTheStateAtTheImagesSize) {
    const auto view = show(make<NRUKStatefulImageView>(NRUKAssetSettings{
        .assets = NRUKStatefulSettingsOptional<NSImage>({.normal = small, .hover = large}),
        .opacity = NRUKStatefulSettings<float>({.normal = 1, .disabled = 0.25}),
    }));
    // Disabled has no image and hover no opacity, so both fall back to the normal value. The 0.25
    // is exact as a float, which allows the plain comparison.
    for (const auto state : {hover, disabled, normal}) {
        view->stateChanged(state);
        ui.settle();
        EXPECT_EQ(view->frame().size, (state == hover ? large : small)->size());
        EXPECT_EQ(view->alphaValue(), state == disabled ? 0.25 : 1);
    }

    view->stateChanged(disabled);
    // Without assets the opacity returns to 1 as well, even though the view is still disabled.
    view->setAssets(std::nullopt);
    EXPECT_FALSE(view->image());
    EXPECT_EQ(view->alphaValue(), 1);
}

TEST_F(ImageViewsTest, OwnTintsWinOverTheButtonsWhichWinOverTheIconsColours) {
    const auto view = show(make<NRUKStatefulImageView>(pointer()));
    view->stateChanged(hover);
    EXPECT_THAT(colorAt(*view, right), IsColor(black));
    joinButton(*view);
    EXPECT_THAT(colorAt(*view, right), IsColor(red));
    view->stateChanged(pressed);
    EXPECT_THAT(colorAt(*view, right), IsColor(blue));

    view->style().apply(Tints(NSColor::green()));
    joinButton(*view);
    EXPECT_THAT(colorAt(*view, right), IsColor(NSColor::green()->cgColor()));
    // Taking the view's own tints away brings back the button's, here the blue of the pressed
    // state, without joining the button again.
    view->style().apply(std::nullopt);
    EXPECT_THAT(colorAt(*view, right), IsColor(blue));
}

TEST_F(ImageViewsTest, VectorImageTakesOverFromAssetsAtTheNextChangeOfState) {
    const auto view = show(make<NRUKStatefulImageView>(pointer(), Tints(NSColor::red())));
    view->setAssets(NRUKAssetSettings{.assets = large});
    EXPECT_EQ(view->image(), large.get());
    // The assets replace the picture at once but do not remove the vector image, which comes back
    // in its own tint when the state changes.
    view->stateChanged(hover);
    EXPECT_THAT(colorAt(*view, right), IsColor(red));
}

TEST_F(ImageViewsTest, ChangeOfStateCallsUpTheVariantForTheLayoutDirection) {
    const auto view = make<NRUKStatefulImageView>(pointer("pointer", {.flippedVariant = pointer("reversed")}));
    // Holds the first image, so that its address cannot be reused by the new one and make the two
    // pointers equal by chance.
    const Ref leftToRight = view->image();
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    view->stateChanged(hover);
    EXPECT_NE(view->image(), leftToRight.get());
}

TEST_F(ImageViewsTest, RepaintsNothingWhenTheLookStaysTheSame) {
    const auto view = show(make<NRUKRotationImageView>(pointer(), std::nullopt, NRUKRotation::up()));
    joinButton(*view);
    ui.settle();
    const int frames = ui.record().frames;
    // None of these three calls alters the picture: hover shares the normal tint, the button's
    // style is the same as before, and 90 degrees is already the angle of up.
    view->stateChanged(hover);
    joinButton(*view);
    view->setRotation(NRUKRotation::degrees(90));
    ui.settle();
    EXPECT_EQ(ui.record().frames, frames);
}

TEST_F(ImageViewsTest, TurnsItsIconAnticlockwiseAboutTheCentre) {
    const auto view = show(make<NRUKRotationImageView>(pointer(), Tints(NSColor::blue()), NRUKRotation::zero()));
    joinButton(*view);
    const std::pair<NRUKRotation, CGPoint> directions[] = {
        {NRUKRotation::right(), right},
        {NRUKRotation::up(), up},
        {NRUKRotation::left(), left},
        {NRUKRotation::degrees(180).rotatedBy(NRUKRotation::radians(pi / 2)), down},
    };
    // Checks the three other points too, so a bar drawn twice or off the centre would fail. The
    // last entry adds 180 degrees and a quarter turn to 270 degrees, which points down and must
    // also compare equal to that direction.
    for (const auto& [rotation, tip] : directions) {
        view->setRotation(rotation);
        for (const CGPoint point : {right, up, left, down})
            EXPECT_THAT(colorAt(*view, point), IsColor(point == tip ? blue : white)) << rotation.radians();
    }
    EXPECT_EQ(view->rotation(), NRUKRotation::down());
}

TEST_F(ImageViewsTest, RotatedImageSurvivesAChangeOfState) {
    // Starts from a plain image without settings for states. The change of state must reach the
    // inner view without taking this image away.
    const auto view = make<NRUKRotationImageView>(large, NRUKRotation::up());
    view->stateChanged(hover);
    EXPECT_EQ(view->imageView().cursorState(), hover);
    EXPECT_EQ(view->imageView().image(), large.get());
}

TEST_F(ImageViewsTest, NewContentTakesThePlaceAndTheAngleOfTheOld) {
    const auto view = show(make<NRUKRotationView>());
    view->setRotation(NRUKRotation::left());
    const auto icon = make<NRUKStatefulImageView>(pointer());
    // With this anchor the icon would turn about its corner. The container has to turn it about
    // the centre regardless, by the angle that was set before the icon arrived.
    icon->layer().setAnchorPoint({0, 0});
    view->setContentView(icon);
    EXPECT_THAT(view->subviews(), testing::ElementsAre(icon));
    EXPECT_THAT(colorAt(*view, left), IsColor(black));
}

TEST_F(ImageViewsTest, SpinsSteadilyUntilItIsStoppedOrItsTurnsAreDone) {
    const auto view = show(make<NRUKRotationView>());
    // A turn takes 2 seconds, so 4.5 seconds make two and a quarter turns. Clockwise lowers the
    // angle, which leaves 1 - pi / 2 apart from whole turns. The tolerance of 0.06 is about 19 ms
    // of spinning.
    view->startSpinning({.duration = 2, .phase = 1, .clockwise = true});
    ui.advance(4500ms);
    EXPECT_NEAR(view->angle(), 1 - pi / 2, 0.06);

    const CGFloat reached = view->angle();
    // Stopping keeps the angle that was reached instead of springing back to the start.
    view->stopSpinning();
    ui.advance(300ms);
    EXPECT_EQ(view->angle(), reached);

    // Two turns of one second are over before the 2.5 seconds are, and the view rests at exactly
    // one full turn.
    view->startSpinning({.duration = 1, .repeatCount = 2});
    ui.advance(2500ms);
    EXPECT_EQ(view->angle(), 2 * pi);
}

}  // namespace
}  // namespace NuvriUIKit
