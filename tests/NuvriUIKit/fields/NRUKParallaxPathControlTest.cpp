/*
 * Exercises a path control, which shows a file path as a row of links, and a wrapper that shows
 * plain text until the pointer or the focus brings up such a control. describe() turns a row into
 * one string, while callbacks write the paths they receive to a log. Where no callback takes a
 * click, the interface's record tells which URLs were opened or revealed. show() rebuilds the row,
 * so tests settle the layout before they click or measure. The wrapper's control comes and goes,
 * so control() looks it up afresh at each use.
 */
#include "NuvriUIKit/fields/paths/NRUKParallaxPathControl.h"

#include "NuvriUIKit/fields/paths/NRUKParallaxPathControlWrapper.h"
#include "NuvriUIKit/fields/text/NRUKStatefullTextField.h"
#include "platform/controls/NSStackView.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThemedTest.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

URL home() {
    return URL::fileURL("/home/ann");
}

NSStackView& rowOf(NSView& control) {
    return *as<NSStackView>(control.subviews().at(0));
}

// Separators count as items. In "/[home /home]/[ann /home/ann]" the links are items 1 and 3; below
// a base there is no leading slash, and they are items 0 and 2.
NSView& item(NSView& control, std::size_t index) {
    return *rowOf(control).views().at(index);
}

/// The row, with each link as "[text path]".
std::string describe(NSView& control) {
    std::string text;
    for (const auto& view : rowOf(control).views()) {
        // The cast gives null for a separator, whose text is then added bare.
        const auto* link = as<NRUKStatefullTextField>(view);
        const std::string title = as<NSTextField>(view)->stringValue();
        text += link ? "[" + title + " " + link->associatedURL()->path() + "]" : title;
    }
    return text;
}

class PathTest : public ThemedTest {
protected:
    // The callback writes to this fixture's log and so must not be called once the fixture is
    // gone.
    NRUKParallaxPathControl::URLCallback logging(std::string prefix) {
        return [this, prefix](const URL& url) { log.push_back(prefix + url.path()); };
    }

    // Looks at a point near the lower right corner. A white background has full green as well as
    // full red and so doesn't count as a flash.
    bool isFlashing(NSView& view) {
        const CGColor color = ui.colorAt(view, {view.frame().width() - 2, 2});
        return color.red > 0.99 && color.green < 0.9;
    }

    static constexpr CGRect frame{50, 100, 200, 20};
    std::vector<std::string> log;
    TemporaryFolder folder;
};

class PathControlTest : public PathTest {
protected:
    Ref<NRUKParallaxPathControl> control = place(make<NRUKParallaxPathControl>(), frame);
};

TEST_F(PathControlTest, ShowsALinkForEachComponentBelowTheBase) {
    struct Case {
        std::optional<std::string> path;
        std::optional<URL> base;
        std::string row;
    };
    // A path without a base starts with a separator, one below a base doesn't. Doubled and
    // trailing slashes add no empty links, "/" alone is itself a link, and "%20" stays as written.
    // An empty path gives an empty row, as does an absent one.
    const Case cases[] = {
        {"/home/ann/Mail", {}, "/[home /home]/[ann /home/ann]/[Mail /home/ann/Mail]"},
        {"Mail/a b%20c", home(), "[Mail /home/ann/Mail]/[a b%20c /home/ann/Mail/a b%20c]"},
        {"", home(), ""},
        {"/", {}, "[/ /]"},
        {"//a/b/", {}, "/[a /a]/[b /a/b]"},
        {"a", URL::fileURL("/"), "[a /a]"},
        {{}, home(), ""},
    };
    for (const Case& each : cases) {
        control->show(each.path, each.base);
        ui.settle();
        EXPECT_EQ(describe(*control), each.row);
    }
}

TEST_F(PathControlTest, ALongRowFollowsThePointerAndReturnsToItsStart) {
    control->show("/home/ann/Documents/Reports/2024/Third quarter/Summary for the board.pdf");
    ui.settle();
    // The share of the overflow that lies beyond the left edge. A row of 600 points in the 200
    // point control, moved 100 to the left, gives 100 / 400 = 0.25.
    const auto hiddenAtLeft = [&] {
        const CGRect row = rowOf(*control).frame();
        return -row.minX() / (row.width() - control->frame().width());
    };
    for (const bool isMirrored : {false, true}) {
        using enum NSUserInterfaceLayoutDirection;
        app.setUserInterfaceLayoutDirection(isMirrored ? rightToLeft : leftToRight);
        // The values fit a dead zone of 30 points at either end, with the row moving evenly over
        // the 140 between: (65 - 30) / 140 = 0.25. The pointer at 10 and at 180 is inside the
        // zones.
        for (const auto& [x, hidden] : {std::pair{10, 0.0}, {65, 0.25}, {180, 1.0}, {100, 0.5}}) {
            ui.move({*control, {CGFloat(x), 5}});
            EXPECT_NEAR(hiddenAtLeft(), hidden, 0.01) << x;
        }
        // At rest the start of the path shows. Mirrored, that start is at the right, so the whole
        // overflow is hidden at the left.
        ui.moveAway();
        EXPECT_EQ(hiddenAtLeft(), isMirrored ? 1 : 0);
    }

    // Zones of 100 or more meet or overlap in a control 200 wide and leave nothing to scroll over;
    // at exactly 100 the range is 200 - 2 * 100 = 0. The row must then jump from one end to the
    // other where the zone ends.
    for (const CGFloat deadZone : {100, 150}) {
        control->setScrollDeadZone(deadZone);
        ui.move({*control, {deadZone - 1, 5}});
        EXPECT_EQ(hiddenAtLeft(), 0);
        ui.move({*control, {deadZone, 5}});
        EXPECT_EQ(hiddenAtLeft(), 1);
    }
}

TEST_F(PathControlTest, ReportsDoubleClicksFromTheNextRowOn) {
    control->setClickCallback(logging(""));
    // There is no path yet, so this openURL() must report nothing; the log checked below has just
    // the two clicks.
    control->openURL();
    control->show("a/b", home());
    // Set after show(), so the present row still reports a double click as two single ones. The
    // row built by the next show() uses the new callback.
    control->setDoubleClickCallback(logging("double "));
    ui.settle();
    ui.doubleClick(item(*control, 0));
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("/home/ann/a", "/home/ann/a"));

    control->show("a/b", home());
    ui.settle();
    ui.doubleClick(item(*control, 0));
    // Reports the whole path to the single-click callback. The second that follows would bring out
    // a late single click from the double one.
    control->openURL();
    ui.advance(1s);
    EXPECT_THAT(log, ElementsAre("double /home/ann/a", "/home/ann/a/b"));
    EXPECT_THAT(ui.record().openedURLs, IsEmpty());
}

TEST_F(PathControlTest, AHandlerMayRebuildTheRowReplaceItselfAndReleaseTheControl) {
    const Weak weak = control;
    control->show("/home/ann");
    // The handler goes on using its captures and url after it has rebuilt the row and replaced
    // itself, so both must last until it returns. That the log gets "/home" and not "/elsewhere"
    // shows that url is unchanged.
    control->setClickCallback([&](const URL& url) {
        control->show("/elsewhere");
        control->setClickCallback([&](const URL& next) {
            std::exchange(control, nullptr)->removeFromSuperview();
            log.push_back(next.path());
        });
        log.push_back(url.path());
    });
    ui.settle();
    ui.click(item(*control, 1));
    control->openURL();
    EXPECT_THAT(log, ElementsAre("/home", "/elsewhere"));
    EXPECT_FALSE(weak);
}

TEST_F(PathControlTest, WithoutACallbackTheFileManagerGetsOneAbsoluteFileURL) {
    folder.write("-a b/$(x);#?.txt");
    // Only the path of the base counts; its scheme, host and query don't reach the result. The
    // space, "#" and "?" are escaped, the rest stays. The folder is opened, whereas the file is
    // revealed.
    control->show("-a b/$(x);#?.txt", URL::fromString("https://example.org" + folder.path() + "?query"));
    ui.settle();
    ui.click(item(*control, 0));
    ui.click(item(*control, 2));
    EXPECT_THAT(ui.record().openedURLs, ElementsAre("file://" + folder.path() + "/-a%20b"));
    EXPECT_THAT(ui.record().revealedURLs, ElementsAre("file://" + folder.path() + "/-a%20b/$(x);%23%3F.txt"));
    EXPECT_FALSE(isFlashing(*control));
}

TEST_F(PathControlTest, FlashesForWhatDoesNotExist) {
    folder.write("file");
    // The second name has a null character inside, which the s suffix preserves. Cut off there it
    // would be "file", which exists, and nothing would flash.
    for (const std::string& name : {"gone"s, "file\0.txt"s}) {
        control->show(name, URL::fileURL(folder.path()));
        control->openURL();
        ui.settle();
        EXPECT_TRUE(isFlashing(*control));
        ui.advance(1s);
        EXPECT_FALSE(isFlashing(*control));
    }
    EXPECT_THAT(ui.record().revealedURLs, IsEmpty());
}

class PathControlWrapperTest : public PathTest {
protected:
    PathControlWrapperTest() {
        wrapper->show("a/b", home());
        wrapper->setClickCallback(logging(""));
        ui.settle();
    }

    NSTextField& label() const { return *as<NSTextField>(wrapper->subviews().front()); }

    /// Where a name of the label's text begins.
    CGFloat labelLeftOf(std::string_view name) const {
        const NSAttributedString text = label().attributedStringValue();
        const std::size_t start =
            unicode::utf16Length(std::string_view(text.string()).substr(0, text.string().find(name)));
        return TextLayout(text, {}).rects({start, unicode::utf16Length(name)}).at(0).minX();
    }
    // Null while the wrapper has no path control, because its last subview is then something else.
    NRUKParallaxPathControl* control() const { return as<NRUKParallaxPathControl>(wrapper->subviews().back()); }

    Ref<NRUKParallaxPathControlWrapper> wrapper = place(make<NRUKParallaxPathControlWrapper>(), frame);
};

TEST_F(PathControlWrapperTest, IsALinkWhoseTextIsThePlainPath) {
    // A lone percent sign isn't an escape and stays, while "%20" is shown as a space. The
    // accessibility title keeps the path as it was given, even after show({}) has emptied the
    // label.
    wrapper->show("100%");
    EXPECT_EQ(label().stringValue(), "100%");
    wrapper->show("/srv/a%20b/c");
    EXPECT_EQ(label().stringValue(), "/srv/a b/c");
    wrapper->show({});
    EXPECT_EQ(label().stringValue(), "");
    EXPECT_EQ(wrapper->accessibilityTitle(), "/srv/a%20b/c");
    EXPECT_EQ(wrapper->accessibilityRole(), NSAccessibilityRole::link);
}

TEST_F(PathControlWrapperTest, HasAPathControlOnlyUnderThePointer) {
    ui.move(*wrapper);
    const Weak first = control();
    ASSERT_TRUE(first);
    EXPECT_TRUE(label().isHidden());
    EXPECT_EQ(describe(*control()), "[a /home/ann/a]/[b /home/ann/a/b]");
    // A callback set while the control is up must reach that control too, not just the next one.
    wrapper->setClickCallback(logging("new "));
    ui.click(item(*control(), 0));
    EXPECT_THAT(log, ElementsAre("new /home/ann/a"));

    ui.moveAway();
    EXPECT_FALSE(first);
    EXPECT_FALSE(label().isHidden());
}

TEST_F(PathControlWrapperTest, TextRunsTheWayThatThePathControlLaysOutTheNames) {
    wrapper->show("/home/ann");
    EXPECT_EQ(label().stringValue(), "/home/ann");
    for (const bool isRightToLeft : {false, true}) {
        app.setUserInterfaceLayoutDirection(isRightToLeft ? NSUserInterfaceLayoutDirection::rightToLeft
                                                          : NSUserInterfaceLayoutDirection::leftToRight);
        // Shown again after the direction has changed, so that the text is built for the new one.
        // Right to left, earlier names lie further right, which makes each comparison true.
        wrapper->show("/home/ann/Documents/Reports");
        ui.settle();
        EXPECT_EQ(labelLeftOf("ann") > labelLeftOf("Documents"), isRightToLeft);
        EXPECT_EQ(labelLeftOf("Documents") > labelLeftOf("Reports"), isRightToLeft);
        wrapper->show("/home/ann");
        ui.settle();
        EXPECT_EQ(labelLeftOf("home") > labelLeftOf("ann"), isRightToLeft);
        ui.move(*wrapper);
        EXPECT_EQ(describe(*control()), "/[home /home]/[ann /home/ann]");
        EXPECT_EQ(item(*control(), 1).frame().minX() > item(*control(), 3).frame().minX(), isRightToLeft);
        ui.moveAway();
    }
}

TEST_F(PathControlWrapperTest, ALongPathIsAlreadyScrolledWhenItAppears) {
    wrapper->show("/home/ann/Documents/Reports/2024/Third quarter/Summary for the board.pdf");
    // The pointer enters at 190, near the right end, so the row must come up with its end at the
    // right edge. The click then hits the last link, whose path is the whole path.
    ui.move({*wrapper, {190, 10}});
    EXPECT_EQ(rowOf(*control()).frame().maxX(), frame.width());
    ui.click({*wrapper, {190, 10}});
    EXPECT_THAT(log, ElementsAre(*wrapper->presentedPath()));
}

TEST_F(PathControlWrapperTest, AHandlerMayShowAnotherPath) {
    // show() takes away the control whose click is still being handled. The label returns although
    // the pointer hasn't left.
    wrapper->setClickCallback([&](const URL& url) { wrapper->show(url.path()); });
    ui.move(*wrapper);
    ui.click(item(*control(), 0));
    EXPECT_FALSE(control());
    EXPECT_FALSE(label().isHidden());
    EXPECT_EQ(label().stringValue(), "/home/ann/a");
}

TEST_F(PathControlWrapperTest, AClickIsLostNeitherByLeavingSoonNorByTakingTheFocus) {
    wrapper->setDoubleClickCallback(logging("double "));
    ui.key(KeyCode::tab);
    const Weak clicked = control();
    ASSERT_TRUE(clicked);
    // The pointer leaves right after the click, yet the report must still arrive, once and as a
    // single click. Only then is it checked that the control has gone.
    ui.click(item(*control(), 0));
    ui.moveAway();
    ui.advance(1s);
    EXPECT_THAT(log, ElementsAre("/home/ann/a"));
    EXPECT_FALSE(clicked);
}

TEST_F(PathControlWrapperTest, ItsOwnActionIsTheBlockOrElseToShowTheWholePath) {
    const std::string file = folder.write("a/b");
    wrapper->show("a/b", URL::fileURL(folder.path()));
    // The click that follows reveals the whole path although it lands on the first link, and the
    // click callback isn't called: the log later holds nothing but "action".
    ui.clickElsewhere();
    ui.move(*wrapper);
    ui.click(item(*control(), 0));
    EXPECT_THAT(std::exchange(ui.record().revealedURLs, {}), ElementsAre("file://" + file));

    wrapper->setActionBlock([&](NRUKStatefulView&) { log.emplace_back("action"); });
    ui.click(item(*control(), 1));
    EXPECT_THAT(log, ElementsAre("action"));
    EXPECT_THAT(ui.record().revealedURLs, IsEmpty());

    // Without a block the wrapper falls back to showing the whole path, which flashes here because
    // "gone" doesn't exist.
    wrapper->setActionBlock(nullptr);
    wrapper->show("gone", URL::fileURL(folder.path()));
    ui.click(*wrapper);
    EXPECT_TRUE(isFlashing(*wrapper));
}

}  // namespace
}  // namespace NuvriUIKit
