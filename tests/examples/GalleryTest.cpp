/*
 * Opens gallery windows under a virtual clock and checks how they lay out, paint, take focus and
 * go away again. One parameterized suite runs its checks on the pages that pages() yields, while
 * the plain tests go to a page by name and try one behaviour of it. A test gets its window from a
 * fixture helper, drives it through `ui`, and reads the result back from the view tree by title,
 * text, pixel or focus. Input and clock steps have to come before the reading they are meant to
 * affect, since time moves only when a test advances it.
 */
#include "NuvriUIKit/indicators/NRUKElipsesAnimation.h"
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"
#include "examples/gallery/window/GalleryWindow.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "tests/support/Descendants.h"
#include "tests/support/ThemedTest.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <typeinfo>

namespace Gallery {
namespace {

using Direction = NSUserInterfaceLayoutDirection;

class GalleryTest : public ThemedTest {
protected:
    Ref<GalleryWindow> open(const Page& page) {
        const auto gallery = make<GalleryWindow>(page);
        gallery->makeKeyAndOrderFront();
        ui.settle();
        return gallery;
    }

    // The set holds copies of the strings, so it outlives the window, and a text shown twice
    // counts once.
    static std::set<std::string> textsIn(NSWindow& gallery) {
        std::set<std::string> texts;
        for (const auto& label : descendants<NSTextField>(*gallery.contentView()))
            texts.insert(label->stringValue());
        return texts;
    }

    // The title must be on show: the search result is dereferenced without a check. Where several
    // views match, the first in the order of `descendants` is taken. The reference does not own
    // the view, so it is good only while the window keeps that view.
    static NSView& itemTitled(NSWindow& gallery, std::string_view title) {
        const auto views = descendants<NSView>(*gallery.contentView());
        return **std::ranges::find_if(views, [&](const auto& view) {
            return view->accessibilityTitle() == title || view->accessibilityLabel() == title;
        });
    }
};

class GalleryPageTest : public GalleryTest, public testing::WithParamInterface<Page> {
protected:
    /// Neither window is key, so that the two look alike.
    Ref<GalleryWindow> openAside() {
        const auto gallery = make<GalleryWindow>(GetParam());
        gallery->orderFront();
        gallery->growToFitPage();
        ui.settle();
        return gallery;
    }

    /// The views whose pixels differ while those of their subviews do not, in two trees built alike. A view of which
    /// `skips` says yes counts as different without being named, and so do the views around it.
    std::string differences(NSWindow& one, NSWindow& other, bool (*skips)(const NSView&) = nullptr) {
        // Views are paired by their index in the two lists, which is why both windows must be
        // built alike; at() throws if the other tree runs out first.
        const auto ours = descendants<NSView>(*one.contentView()), theirs = descendants<NSView>(*other.contentView());
        std::map<const NSView*, bool> differs;
        std::string found;
        // Going from the back reaches subviews before the view that holds them, given a list with
        // parents first. A subview not yet visited would read as false from the map, and its
        // parents would then be named for a difference that is not theirs.
        for (std::size_t index = ours.size(); index-- > 0;) {
            NSView& view = *ours[index];
            const bool inSubviews =
                std::ranges::any_of(view.subviews(), [&](const auto& subview) { return differs[subview.get()]; });
            // A difference is passed upwards without a name. If a label in a card differs, only
            // the label is reported, although the pixels of the card and the page differ with it.
            if (inSubviews || (skips && skips(view))) {
                differs[&view] = true;
            } else if (!ui.snapshot(view)->isEqual(*ui.snapshot(*theirs.at(index)))) {
                differs[&view] = true;
                found += nameOf(view) + " ";
            }
        }
        return found;
    }

    static std::string nameOf(const NSView& view) {
        // __cxa_demangle returns a buffer from malloc that the caller has to release, hence
        // std::free as the deleter.
        const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(view).name(), {}, {}, {}),
                                                          std::free);
        return std::string(name.get()) + " \"" + view.accessibilityTitle() + "\"";
    }
};

TEST_P(GalleryPageTest, LaysOutWithoutConflictsAndIsFreedWhole) {
    for (const auto& [direction, scale] : {std::pair{Direction::leftToRight, 1},
                                           {Direction::leftToRight, 2},
                                           {Direction::rightToLeft, 1},
                                           {Direction::rightToLeft, 2}}) {
        SCOPED_TRACE(testing::Message() << "direction " << int(direction) << ", scale " << scale);
        app.setUserInterfaceLayoutDirection(direction);
        ui.setScale(scale);
        Ref gallery = open(GetParam());
        gallery->growToFitPage();
        ui.settle();
        EXPECT_THAT(conflictsIn(*gallery->contentView()), testing::IsEmpty());

        // Weak references watch the views without keeping them. The strong ones that `descendants`
        // returns are gone once the loop ends.
        std::vector<Weak<NSView>> views;
        for (const auto& view : descendants<NSView>(*gallery->contentView()))
            views.emplace_back(view);
        // The exchange empties `gallery`, so the last reference held by this test dies at the end
        // of the statement. Closing through `gallery` itself would keep the window alive during
        // the count below.
        std::exchange(gallery, nullptr)->close();
        ui.advance(2s);
        // A weak reference converts to true while its view lives, so a single leaked view makes
        // the count nonzero.
        EXPECT_EQ(std::ranges::count_if(views, &Weak<NSView>::operator bool), 0);
        EXPECT_TRUE(NSRunLoop::main().isIdle());
    }
}

TEST_P(GalleryPageTest, LeftAloneHasNoTimerAndPaintsNothingUnlessItShowsMovingIndicators) {
    // The expectation works both ways: a page outside this set fails if it keeps a timer or
    // paints, and a page in it fails if it stands still.
    const std::set<std::string_view> movingPages{"shapes", "indicators", "buttons"};
    const bool moves = movingPages.contains(GetParam().name);
    const Ref gallery = open(GetParam());
    gallery->growToFitPage();
    // Two seconds let whatever runs on opening come to an end, so that the frames counted from
    // here on belong to a page at rest.
    ui.advance(2s);

    const int frames = ui.record().frames;
    EXPECT_EQ(NSRunLoop::main().isIdle(), !moves);
    ui.advance(1s);
    EXPECT_EQ(ui.record().frames > frames, moves);
}

// Both windows are shown at one moment of the virtual clock, so that whatever moves on the page moves in step. Two
// things differ all the same: a busy bar steps at each drawing, and the change has drawn the running one once more; and
// the ellipses swing at random once they are under way.
TEST_P(GalleryPageTest, WindowSwitchedWhileItRunsLooksAsOneMadeInThatAppearance) {
    using enum NSAppearance;
    for (const auto& [before, after] : {std::pair{aqua, darkAqua}, {darkAqua, aqua}}) {
        SCOPED_TRACE(after == darkAqua ? "to dark" : "to light");
        app.setAppearance(before);
        const Ref switched = openAside();
        // The first window lives through the change while the second is created after it, so any
        // colour that was read once and kept shows up as a difference.
        app.setAppearance(after);
        const Ref made = openAside();
        // This extra drawing gives the bars of the new window the step that the change of
        // appearance gave those of the switched one.
        for (const auto& bar : descendants<NRUKLinearUndeterministicProgressView>(*made->contentView()))
            bar->setNeedsDisplay();
        ui.settle();
        EXPECT_EQ(differences(*switched, *made), "");

        ui.advance(1s);
        // Needed only for the second comparison, as the ellipses have not begun to swing in the
        // first. Skipping one also excuses the views around it, whose pixels include it.
        const auto swings = [](const NSView& view) { return as<const NRUKElipsesAnimation>(&view) != nullptr; };
        EXPECT_EQ(differences(*switched, *made, swings), "") << "a second later";
        switched->close();
        made->close();
    }
}

// Shift-Tab goes first, so that it must find stops that are out of sight before Tab has ever shown them. Tables make
// their rows anew as they scroll, so a stop is known by its name and its place in the page, which scrolling keeps.
TEST_P(GalleryPageTest, ShiftTabRetracesTab) {
    const Ref gallery = open(GetParam());
    const auto stop = [&] {
        // The first responder may be a part inside a control, so the search climbs to the nearest
        // view that can be a key view. It ends at null, named "none", if there is none.
        const auto* view = as<NSView>(gallery->firstResponder());
        while (view && !view->canBecomeKeyView())
            view = view->superview();
        std::ostringstream name;
        name << (view ? view->accessibilityTitle() + view->accessibilityLabel() : "none");
        // Scrolling moves the bounds origin of a clip view and not the frames, so the chain of
        // frame origins stays the same wherever the page is scrolled to.
        for (; view; view = view->superview())
            name << ' ' << view->frame().minX() << ',' << view->frame().minY();
        return name.str();
    };
    // Presses the key once before recording, so the first stop is where that press leads and not
    // where the focus was. The walk ends when the first stop comes round again, or at 400 stops if
    // it never does.
    const auto walk = [&](Headless::Modifiers modifiers) {
        std::vector<std::string> stops;
        for (ui.key(KeyCode::tab, modifiers); stops.size() < 400 && (stops.empty() || stop() != stops.front());
             ui.key(KeyCode::tab, modifiers))
            stops.push_back(stop());
        return stops;
    };
    std::vector<std::string> backwards = walk(NSEvent::Modifier::shift);
    // A full 400 means that the walk never came back to its first stop, and the lists could not be
    // compared as cycles.
    ASSERT_LT(backwards.size(), 400u);
    std::vector<std::string> forwards = walk({});
    // Both lists are the same cycle but may start at different stops. Stops C, B, A going
    // backwards reverse to A, B, C; a forward walk of B, C, A is then rotated to begin at A. If
    // that stop is missing from the forward walk, nothing rotates and the comparison fails.
    std::ranges::reverse(backwards);
    std::ranges::rotate(forwards, std::ranges::find(forwards, backwards.front()));
    EXPECT_EQ(forwards, backwards);
}

// The page name becomes the suffix of the test name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, GalleryPageTest, testing::ValuesIn(pages().begin(), pages().end()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GalleryTest, MatrixLinesCellsUpAtTheirOwnSizes) {
    const Cases<int> rows{{"Short", 2}, {"Tall", 4}}, columns{{"Narrow", 1}, {"Missing", 0}, {"Wide", 4}};
    Views cells;
    // A width of 0 yields no view, so `cells` gets four entries, row by row: 20 by 20, 80 by 20,
    // 20 by 40 and 80 by 40. Indices 0 and 2 are the narrow column, 1 and 3 the wide one.
    show(card(matrix(rows, columns, [&](int height, int width) {
        return width ? cells.emplace_back(sized(make<Box>(), {20.0 * width, 10.0 * height})) : nullptr;
    })));
    const auto frame = [&](std::size_t index) { return cells[index]->convertTo(cells[index]->bounds(), nullptr); };
    EXPECT_EQ(frame(0).minX(), frame(2).minX());
    EXPECT_EQ(frame(1).minX(), frame(3).minX());
    // The wide cell has to start beyond the middle of the page, which leaves room for the column
    // without cells.
    EXPECT_GT(frame(1).minX() - frame(0).minX(), pageWidth / 2);
    EXPECT_EQ(frame(0).midY(), frame(1).midY());
    // Frames are in window coordinates, where y grows upwards, so the lower edge of the first row
    // is compared with the upper edge of the second.
    EXPECT_EQ(frame(0).minY() - frame(2).maxY(), gap);
}

TEST_F(GalleryTest, NamesEveryColourToken) {
    // The window is a temporary of this statement, which is enough because the texts are copied
    // out.
    const auto texts = textsIn(*open(*pageNamed("colors")));
    for (const NRUKThemeColor token : allThemeColors)
        EXPECT_TRUE(texts.contains(std::string(themeColorName(token)))) << themeColorName(token);
}

TEST_F(GalleryTest, ShapesPageHasALiveTooltipAndAControlThatTakesTheFocus) {
    const Ref gallery = open(*pageNamed("shapes"));
    NSView& hint = itemTitled(*gallery, "Rest the pointer here");
    ui.move(hint);
    ui.advance(600ms);
    EXPECT_EQ(gallery->childWindows().size(), 1);

    ui.moveAway();
    // The focus is cleared first, so that the last check can only succeed through the click.
    gallery->makeFirstResponder(nullptr);
    NSView& pill = itemTitled(*gallery, "Click to focus");
    ui.click(pill);
    EXPECT_EQ(gallery->firstResponder(), &pill);
}

TEST_F(GalleryTest, SheetsPageShowsTheAnswerOfItsSheet) {
    const Ref gallery = open(*pageNamed("sheets"));
    ui.click(itemTitled(*gallery, "Ask"));
    ASSERT_TRUE(gallery->attachedSheet());
    ui.click(itemTitled(*gallery->attachedSheet(), "Discard"));
    EXPECT_FALSE(gallery->attachedSheet());
    EXPECT_TRUE(textsIn(*gallery).contains("The draft was discarded."));
}

TEST_F(GalleryTest, RingsWhateverTheKeysFocusAlsoInASheet) {
    const auto isRinged = [&](NSView& view) {
        // Compares the pixels 2 and 6 points to the left of the view at half its height. A focus
        // ring covers only the nearer one; without a ring both show the same background.
        const CGFloat y = view.bounds().midY();
        return ui.colorAt(view, {-2, y}) != ui.colorAt(view, {-6, y});
    };
    const Ref gallery = open(*pageNamed("sheets"));
    NSView& ask = itemTitled(*gallery, "Ask");
    // Puts the focus on the sidebar entry, from which one Tab is expected to reach the button.
    // Focus given by code must not draw a ring on that button.
    gallery->makeFirstResponder(&itemTitled(*gallery, "Sheets"));
    EXPECT_FALSE(isRinged(ask));
    ui.key(KeyCode::tab);
    EXPECT_TRUE(isRinged(ask));

    ui.key(KeyCode::space);
    ASSERT_TRUE(gallery->attachedSheet());
    EXPECT_TRUE(isRinged(itemTitled(*gallery->attachedSheet(), "Keep")));
    ui.key(KeyCode::escape);
}

TEST_F(GalleryTest, KeysScrollAPageThatHasNoControls) {
    const Ref gallery = open(*pageNamed("icons"));
    const NSClipView& opening = descendants<NSScrollView>(*gallery->contentView()).front()->contentView();
    // Each reading starts from the offset that the key before it left behind, so the order of the
    // four checks matters.
    const auto offsetAfter = [&](std::uint16_t key) {
        ui.key(key);
        return opening.boundsOrigin().y;
    };
    EXPECT_GT(offsetAfter(KeyCode::downArrow), 0);
    EXPECT_EQ(offsetAfter(KeyCode::end), opening.scrollRange().height());
    // From the very end, one page up has to cross more than half of the scroll range.
    EXPECT_LT(offsetAfter(KeyCode::pageUp), opening.scrollRange().height() / 2);
    EXPECT_EQ(offsetAfter(KeyCode::home), 0);
}

TEST_F(GalleryTest, NamesTheButtonsWithinPickersAndTheirPopover) {
    // Labels are optional, so the set also holds an empty entry for views that have none.
    const auto namesIn = [](NSWindow& parent) {
        std::set<std::optional<std::string>> names;
        for (const auto& view : descendants<NSView>(*parent.contentView()))
            names.insert(view->accessibilityLabel());
        return names;
    };
    const Ref gallery = open(*pageNamed("pickers"));
    for (const char* name : {"Increase", "Decrease", "Previous month", "Show calendar"})
        ASSERT_TRUE(namesIn(*gallery).contains(name)) << name;
    ui.click(itemTitled(*gallery, "Show calendar"));
    ASSERT_EQ(gallery->childWindows().size(), 1);
    EXPECT_TRUE(namesIn(*gallery->childWindows().front()).contains("Next month"));
    ui.key(KeyCode::escape);
}

TEST_F(GalleryTest, WindowSwitchesPageAppearanceAndDirection) {
    const Ref gallery = open(*pageNamed("colors"));
    // The same scroll view is read after each switch below, so the test also relies on the window
    // keeping it when the page changes.
    const Ref scrollView = descendants<NSScrollView>(*gallery->contentView()).front();
    // A negative vertical delta scrolls down: -100 here gives an offset of 100.
    ui.scroll(*scrollView, {0, -100});
    EXPECT_EQ(scrollView->contentView().boundsOrigin().y, 100);

    ui.click(itemTitled(*gallery, "Icons"));
    EXPECT_TRUE(textsIn(*gallery).contains("ic24Search"));
    EXPECT_EQ(scrollView->contentView().boundsOrigin().y, 0);

    ui.click(itemTitled(*gallery, "Dark"));
    EXPECT_LT(ui.colorAt(*scrollView, {4, 4}).red, 0.3);
    EXPECT_EQ(itemTitled(*gallery, "Dark").accessibilityValue(), NSAccessibilityValue(true));

    ui.click(itemTitled(*gallery, "Right to left"));
    // With the direction reversed, the scroll view starts at the left edge of its superview.
    EXPECT_EQ(scrollView->frame().minX(), 0);
    EXPECT_TRUE(textsIn(*gallery).contains("ic24Search"));
}

}  // namespace
}  // namespace Gallery
