/*
 * Checks a label whose tagged passages act as links, using simulated clicks, pointer moves and
 * accessibility calls. render() sets the markup, passes styles and links to apply() and lets the
 * window settle; at() then turns a character index into a spot to click. Links that run add their
 * identifier to clicks. Indices count UTF-16 units of the shown text, without the tags that were
 * taken out.
 */
#include "NuvriUIKit/text/NRUKInteractiveLabel.h"

#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The label is far larger than its text, which is centred both ways.
class InteractiveLabelTest : public ThemedTest {
protected:
    void render(std::string_view markup) {
        const auto record = [this](const NRUKAccessibilityIdentifier& link) { clicks.push_back(link.rawValue); };
        label->setAlignment(NSTextAlignment::center);
        label->setStringValue(markup);
        // "a" and "z" have both a style and an action. "styled" has no link, "bare" has no style
        // and "idle" has a link without an action, so none of these three may record a click.
        label->apply({{"a", {}}, {"z", {}}, {"styled", {}}, {"idle", {}}},
                     {{"a", {"link.a", record}},
                      {"z", {"link.z", record}},
                      {"bare", {"link.bare", record}},
                      {"idle", {"link.idle"}}},
                     {});
        ui.settle();
    }

    CGRect rectOf(NSRange range) const {
        // boundingRect() does not include the vertical shift of the centred text, so the
        // container's origin is added to reach label coordinates.
        return label->boundingRect(range).offsetBy(0, label->textContainerOrigin().y);
    }
    Headless::Spot at(std::size_t index) const {
        const CGRect rect = rectOf({index, 1});
        return {*label, {rect.minX() + 1, rect.midY()}};
    }

    Ref<NRUKInteractiveLabel> label = place(make<NRUKInteractiveLabel>(), {10, 10, 380, 200});
    std::vector<std::string> clicks;
};

TEST_F(InteractiveLabelTest, AClickRunsTheLinkUnderIt) {
    render("\U0001F600[styled]x[/styled][z]one[a]in[/a][/z] [idle]no[/idle] [bare]b[/bare]");
    EXPECT_EQ(label->stringValue(), "\U0001F600xonein no [bare]b[/bare]");
    // The emoji takes units 0 and 1. Index 2 is the styled x, 3 is in "z", 6 is in "a" nested
    // inside "z", where the inner link wins, 8 is a space, 9 is in "idle" and 18 is the b in
    // "bare".
    for (const std::size_t index : {2, 3, 6, 8, 9, 18})
        ui.click(at(index));
    EXPECT_THAT(clicks, ElementsAre("link.z", "link.a"));
}

TEST_F(InteractiveLabelTest, AClickBesideTheTextRunsNone) {
    render("[a]\U0001F600\U0001F600 a long first line\nshort\U0001F600[/a]");
    const CGRect text = rectOf(label->attributedStringValue().fullRange());
    // The fifth point lies within the text's bounds, but to the left of the shorter, centred
    // second line. The last click below is at the same height in the middle, and does hit the
    // link.
    const CGPoint beside[] = {
        {text.midX(), text.minY() - 2},     {text.midX(), text.maxY() + 2},     {text.minX() - 2, text.minY() + 5},
        {text.maxX() + 2, text.minY() + 5}, {text.minX() + 2, text.maxY() - 5}, {text.midX(), 5},
    };
    for (const CGPoint point : beside)
        ui.click({*label, point});
    EXPECT_THAT(clicks, IsEmpty());
    ui.click({*label, {text.midX(), text.maxY() - 5}});
    EXPECT_THAT(clicks, ElementsAre("link.a"));
}

TEST_F(InteractiveLabelTest, ShowsTheHandOverLinksOnly) {
    render("[a]one[/a][z]two[/z] plain");
    const auto& cursors = ui.record().cursors;
    // Four moves give two cursor changes: going from one link to the next keeps the hand, and
    // moving within plain text keeps the arrow.
    for (const std::size_t index : {1, 4, 8, 9})
        ui.move(at(index));
    EXPECT_THAT(cursors, ElementsAre(NSCursor::pointingHand, NSCursor::arrow));

    // A click ends the hand although the pointer is still over the link. The malformed markup has
    // to come last, because it leaves no link for another round to point at.
    const Callback<void()> endings[] = {
        [&] { ui.moveAway(); },
        [&] { ui.click(at(1)); },
        [&] { render("[a]malformed"); },
    };
    for (const auto& end : endings) {
        ui.move(at(0));
        EXPECT_EQ(app.cursor(), NSCursor::pointingHand);
        end();
        EXPECT_EQ(app.cursor(), NSCursor::arrow);
    }
    EXPECT_EQ(label->stringValue(), "[a]malformed");
    EXPECT_THAT(label->trackingAreas(), IsEmpty());
}

TEST_F(InteractiveLabelTest, AnActionMayReplaceTheLinksAndDropTheLabel) {
    label->setStringValue("[a]one[/a]");
    // The action empties the links and lets go of the label while the label is still calling it.
    // The link is read after both, so the label has to keep it alive until the action returns.
    const auto drop = [this](const NRUKAccessibilityIdentifier& link) {
        label->apply({}, {}, {});
        std::exchange(label, nullptr)->removeFromSuperview();
        clicks.push_back(link.rawValue);
    };
    label->apply({{"a", {}}}, {{"a", {"an identifier too long for a short string", drop}}}, {});
    ui.click(at(0));
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(InteractiveLabelTest, AssistiveToolsGetTheTextAndThenTheLinksInOrder) {
    render("\U0001F600 [z]first[/z] and [a]second[/a]");
    // The text comes first, then the links in the order of the text, not in the order given to
    // apply(), where "a" precedes "z".
    const auto children = label->accessibilityChildren();
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children[0]->accessibilityValue(), NSAccessibilityValue(label->stringValue()));
    EXPECT_EQ(children[1]->accessibilityLabel(), "first");
    EXPECT_EQ(children[2]->accessibilityIdentifier(), "link.a");
    EXPECT_EQ(label->accessibilityIndexOfChild(*children[0]), 0);

    const CGRect frame = children[2]->accessibilityFrame();
    ui.click(Headless::Spot(CGPoint{frame.midX(), frame.midY()}));
    EXPECT_TRUE(children[1]->accessibilityPerformPress());
    EXPECT_THAT(clicks, ElementsAre("link.a", "link.z"));

    // The children keep their old ranges. "first" began at 3, after the emoji and a space, and ran
    // for 5 units; "shorter" has only "rter" from there. The second link began at 13, past the
    // end, so it is empty.
    label->setStringValue("shorter");
    EXPECT_EQ(children[1]->accessibilityLabel(), "rter");
    EXPECT_EQ(children[2]->accessibilityLabel(), "");
    EXPECT_EQ(children[2]->accessibilityFrame().width(), 0);

    // The children outlive the label here, and have to answer without a parent instead of reaching
    // for it.
    std::exchange(label, nullptr)->removeFromSuperview();
    ui.settle();
    EXPECT_EQ(children[1]->accessibilityParent(), nullptr);
    EXPECT_EQ(children[1]->accessibilityFrame(), CGRect());
}

}  // namespace
}  // namespace NuvriUIKit
