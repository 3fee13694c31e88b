/*
 * Exercises a line of text that is too long for its field and slides with the pointer to show the
 * part nearest to it. hiddenAtLeft() reduces the label's position to a share of the overflow, from
 * 0 at the left end to 1 at the right. The tests compare that share for pointer positions, layout
 * directions and moments of a slide. Those that turn animations off can read it right after a
 * move; the others advance the clock.
 */
#include "NuvriUIKit/fields/paths/NRUKParallaxTextField.h"

#include "NuvriUIKit/text/NRUKLabel.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using Direction = NSUserInterfaceLayoutDirection;

class ParallaxTextFieldTest : public ThemedTest {
protected:
    ParallaxTextFieldTest() {
        field->setStringValue("A line that is much too long for the room it gets");
        show(field, {60, 20});
        width->setActive(true);
        ui.settle();
    }

    NRUKLabel& label() const { return *as<NRUKLabel>(field->subviews().at(0)); }
    void pointAt(CGFloat x) { ui.move({*field, {x, 5}}); }

    /// The share of the overflow that is cut off at the left.
    CGFloat hiddenAtLeft() const {
        // Needs a label wider than its field, as the divisor is 0 when the text just fits. Tests
        // with room enough compare frames instead.
        return -label().frame().minX() / (label().frame().width() - field->frame().width());
    }

    Ref<NRUKParallaxTextField> field = make<NRUKParallaxTextField>();
    // Made from the field's anchor, so it has to be declared after the field.
    Ref<NSLayoutConstraint> width = field->widthAnchor().constraintEqualToConstant(100);
};

TEST_F(ParallaxTextFieldTest, ShowsThePartNearestThePointerWhicheverEndItRestsAt) {
    struct Case {
        Direction direction;
        bool alignTrailing;
        CGFloat atRest;
    };
    field->setAllowAnimations(false);
    for (const Case each : {Case{Direction::leftToRight, false, 0}, Case{Direction::leftToRight, true, 1},
                            Case{Direction::rightToLeft, false, 1}, Case{Direction::rightToLeft, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "direction " << int(each.direction) << ", trailing " << each.alignTrailing);
        app.setUserInterfaceLayoutDirection(each.direction);
        field->setAlignTrailing(each.alignTrailing);
        // At a width of 100 there are dead zones of 30 points, and the text moves over the 40
        // between them: (40 - 30) / 40 = 0.25.
        for (const auto& [x, hidden] : {std::pair{29, 0.0}, {40, 0.25}, {60, 0.75}, {71, 1.0}, {50, 0.5}}) {
            pointAt(x);
            EXPECT_NEAR(hiddenAtLeft(), hidden, 0.01) << x;
        }
        ui.moveAway();
        EXPECT_NEAR(hiddenAtLeft(), each.atRest, 0.01);
    }
}

TEST_F(ParallaxTextFieldTest, HasNoDeadZonesWhenNarrow) {
    field->setAllowAnimations(false);
    // At 90 points the whole width counts: 9 / 90 = 0.1, where a dead zone would give 0.
    width->setConstant(90);
    pointAt(9);
    EXPECT_NEAR(hiddenAtLeft(), 0.1, 0.01);
}

TEST_F(ParallaxTextFieldTest, SlidesInUndisturbedThenFollowsAtOnceAndSlidesBack) {
    pointAt(90);
    ui.advance(100ms);
    // Moving to the other end during the first slide must not redirect it: 280 ms after the start
    // the text is at 1, the goal set by the pointer at 90. Only later moves are followed at once.
    pointAt(10);
    EXPECT_GT(hiddenAtLeft(), 0.3);
    EXPECT_LT(hiddenAtLeft(), 0.9);
    ui.advance(180ms);
    EXPECT_NEAR(hiddenAtLeft(), 1, 0.01);

    pointAt(50);
    EXPECT_NEAR(hiddenAtLeft(), 0.5, 0.01);

    ui.moveAway();
    ui.advance(300ms);
    EXPECT_GT(hiddenAtLeft(), 0.02);
    ui.advance(250ms);
    EXPECT_EQ(hiddenAtLeft(), 0);
}

TEST_F(ParallaxTextFieldTest, ANewTextOrRoomEnoughPutsItAtRest) {
    pointAt(90);
    ui.advance(100ms);
    // Set in the middle of a slide. The second that follows would let a leftover animation move
    // the new text away from its start.
    field->setStringValue("Another line that is much too long for its room");
    ui.advance(1s);
    EXPECT_EQ(label().frame().minX(), 0);

    pointAt(91);
    ASSERT_NEAR(hiddenAtLeft(), 1, 0.01);
    // Without the constraint the field grows to fit its text, and there is nothing left to slide.
    width->setActive(false);
    ui.settle();
    EXPECT_EQ(label().frame(), field->bounds());
    pointAt(150);
    EXPECT_EQ(label().frame(), field->bounds());
}

TEST_F(ParallaxTextFieldTest, DrawsNothingOutsideItsBounds) {
    field->setFontSettings({.color = NSColor::black()});
    pointAt(50);
    ui.advance(1s);
    // The strip directly right of the field, where text overflowing it would be drawn, must match
    // an empty strip lower down. The last check makes sure that the field draws its text at all.
    const auto outside = place(make<NSView>(), field->frame().offsetBy(100, 0));
    const auto blank = place(make<NSView>(), field->frame().offsetBy(100, -100));
    EXPECT_TRUE(ui.snapshot(*outside)->isEqual(*ui.snapshot(*blank)));
    EXPECT_FALSE(ui.snapshot(*field)->isEqual(*ui.snapshot(*blank)));
}

TEST_F(ParallaxTextFieldTest, PlainTextIsOneLineAndYieldsToAttributedText) {
    const NSAttributedString rich("rich", {.foregroundColor = NSColor::red()});
    field->setAttributedStringValue(rich);
    // The plain text and its font are kept while the attributed text shows, and come into force
    // when that is removed. Each line break character becomes a space, so "\r\n" gives two.
    field->setStringValue("a\nb\r\nc");
    field->setFontSettings({.size = 20});
    EXPECT_EQ(label().attributedStringValue(), rich);
    EXPECT_EQ(label().font()->pointSize(), 13);

    field->setAttributedStringValue({});
    EXPECT_EQ(label().stringValue(), "a b  c");
    EXPECT_EQ(label().font()->pointSize(), 20);
}

}  // namespace
}  // namespace NuvriUIKit
