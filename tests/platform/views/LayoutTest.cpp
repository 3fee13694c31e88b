/*
 * Builds small view trees, ties them with constraints and compares the resulting frames with sums
 * worked out by hand. The fixture's add() registers a view under a name, activate() looks that
 * name up in a visual format, and frameOf() runs layout before it reads the frame, so a test calls
 * them in that order. Trees hang either under root, which is 200 by 100, flipped and in no window,
 * or under the window's content, which starts at 400 by 300 with y growing upwards. Several later
 * tests change constraints or the tree while layout is running.
 */
#include "platform/layers/NSAnimationContext.h"
#include "platform/views/layout/NSLayoutConstraint.h"
#include "tests/support/LayoutForm.h"
#include "tests/support/UITest.h"

#include <array>
#include <functional>
#include <limits>
#include <random>

namespace NuvriUIKit {
namespace {

using enum NSLayoutAttribute;
using testing::ElementsAre;
using testing::IsEmpty;
using Terms = NSLayoutConstraint::Terms;

class FlippedView : public NSView {
public:
    using NSView::NSView;
    bool isFlipped() const override { return true; }
};

/// Its height follows from its width, as that of a wrapping label does.
class WrappingView : public SizedView {
public:
    // The new height is reported while layout is setting frames, so the solution that gave this
    // width is out of date at once and has to be worked out again. A width of 200 gives a height
    // of 10, and 100 gives 20. The floor of 1 keeps a frame without width from dividing by zero.
    void setFrame(CGRect frame) override {
        SizedView::setFrame(frame);
        resize({noIntrinsicMetric, 2000 / std::max(frame.width(), 1.0)});
        ++frameCount;
    }
    void layout() override { onLayout(); }

    // Counts calls, not changes, so setting the same frame again would show up too.
    int frameCount = 0;
    Callback<void()> onLayout;
};

/// Calls out once, the next time that its frame is set.
class CallingView : public SizedView {
public:
    using SizedView::SizedView;
    // The exchange empties onFrame before the old callback runs, so a callback that leads to
    // another setFrame on this view does not start itself again.
    void setFrame(CGRect frame) override {
        SizedView::setFrame(frame);
        if (onFrame)
            std::exchange(onFrame, {})();
    }

    Callback<void()> onFrame;
};

class LayoutTest : public UITest {
protected:
    template <class View = SizedView, class... Arguments>
    Ref<View> add(NSView& superview, const std::string& name, Arguments... arguments) {
        const auto view = make<View>(arguments...);
        // Left on, this would add constraints made from the view's current frame, and they would
        // compete with the ones under test.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->setIdentifier(name);
        superview.addSubview(view);
        views[name] = view.get();
        return view;
    }

    // An unreadable format yields an empty list, and activating that would change nothing. The
    // check reports the mistake here instead of as a puzzling frame later. The constraints come in
    // the order of the format, which is why tests can pick one by its index.
    NSLayoutConstraints activate(std::string_view format) {
        const auto constraints = NSLayoutConstraint::constraintsWithVisualFormat(format, views);
        EXPECT_FALSE(constraints.empty()) << format;
        NSLayoutConstraint::activate(constraints);
        return constraints;
    }

    static Ref<NSLayoutConstraint> activate(const Terms& terms) {
        const auto constraint = make<NSLayoutConstraint>(terms);
        constraint->setActive(true);
        return constraint;
    }

    // The name must have been added before, because operator[] makes a null entry for an unknown
    // one.
    CGRect frameOf(const std::string& name) {
        views[name]->layoutSubtreeIfNeeded();
        return views[name]->frame();
    }

    /// A tree outside any window, whose frames read from the top down.
    Ref<NSView> root = make<FlippedView>(CGRect{0, 0, 200, 100});
    // Plain pointers that keep no view alive. Once a view is destroyed, its entry must not be
    // used.
    std::map<std::string, NSView*> views;
};

// Both views sit 10 below the top. In the flipped root that is y = 10; in the upright content, 300
// high, it is 300 - 10 - 20 = 270. The x of "upright" is 400 - 5 - 30 = 365.
TEST_F(LayoutTest, VerticalConstantsGrowDownwardsInFlippedAndUnflippedViews) {
    add(*root, "flipped", CGSize{30, 20});
    add(content(), "upright", CGSize{30, 20});
    for (const auto* format : {"H:|-5-[flipped]", "V:|-10-[flipped]", "H:[upright]-5-|", "V:|-10-[upright]"})
        activate(format);
    EXPECT_EQ(frameOf("flipped"), (CGRect{5, 10, 30, 20}));
    EXPECT_EQ(frameOf("upright"), (CGRect{365, 270, 30, 20}));

    // The frame is read below without frameOf(), so the change of size has to bring the layout up
    // to date by itself.
    window->setContentSize({300, 200});
    EXPECT_EQ(views["upright"]->frame(), (CGRect{265, 170, 30, 20}));
}

TEST_F(LayoutTest, RightToLeftMirrorsLeadingAndTrailingButNotLeftAndCentre) {
    const auto leader = add(*root, "leader", CGSize{30, 20});
    const auto scaled = add(*root, "scaled", CGSize{10, 20});
    const auto lefty = add(*root, "lefty", CGSize{30, 20});
    const auto centred = add(*root, "centred", CGSize{30, 20});
    activate("H:|-10-[leader]");
    // The multiplier scales the distance from the edge where reading starts. Left to right, the
    // leader's trailing edge is at 10 + 30 = 40, so this view starts at 0.8 * 40 = 32.
    activate({scaled.get(), leading, NSLayoutRelation::equal, leader.get(), trailing, 0.8});
    lefty->leftAnchor().constraintEqualTo(root->leftAnchor(), 10)->setActive(true);
    centred->centerXAnchor().constraintEqualTo(root->centerXAnchor(), 10)->setActive(true);
    const auto origins = [&] {
        return std::vector{frameOf("leader").minX(), frameOf("scaled").minX(), frameOf("lefty").minX(),
                           frameOf("centred").minX()};
    };
    EXPECT_THAT(origins(), ElementsAre(10, 32, 10, 95));

    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    // Distances now run from the right. The leader takes 200 - 10 - 30 = 160, and its trailing
    // edge is again 40 from the start, so "scaled" lies 32 in from the right: 200 - 32 - 10 = 158.
    // Scaling the plain x of 160 would give another result. The left and centre anchors don't
    // move.
    EXPECT_THAT(origins(), ElementsAre(160, 158, 10, 95));
    root->setFrameSize({300, 100});
    EXPECT_THAT(origins(), ElementsAre(260, 258, 10, 145));
}

// The two views have to fill 200 but ask for 50 each, so one must stretch. With equal hugging it
// is "a" that gets 150; one point more of hugging priority on "a" hands the slack to "b".
TEST_F(LayoutTest, PrioritiesDecideWhichContentGivesWay) {
    const auto a = add(*root, "a", CGSize{50, 20});
    const auto b = add(*root, "b", CGSize{50, 20});
    activate("H:|[a][b]|");
    EXPECT_EQ(frameOf("a").width(), 150);
    a->setContentHuggingPriority(251, NSLayoutOrientation::horizontal);
    EXPECT_EQ(frameOf("a").width(), 50);

    b->resize({180, 20});
    // Required resistance makes "b" keep its 180, which leaves 20 for "a".
    b->setContentCompressionResistancePriority(1000, NSLayoutOrientation::horizontal);
    EXPECT_EQ(frameOf("a").width(), 20);
    // Now 500 cannot fit even with "a" at zero. The width stops at 200, and this doesn't count as
    // a conflict although the priority is 1000.
    b->resize({500, 20});
    EXPECT_EQ(frameOf("b"), (CGRect{0, 0, 200, 20})) << "no size turns negative for the sake of content";
    EXPECT_THAT(conflictsIn(*root), IsEmpty());
}

TEST_F(LayoutTest, BaselinesFollowTheViewsAcrossLevelsOfTheTree) {
    const auto large = add(*root, "large", CGSize{50, 40});
    const auto small = add(*add(*root, "box"), "small", CGSize{50, 20});
    activate("V:|[large]");
    activate("V:|-2-[small]-2-|");
    // The two views share no direct parent, so the tie has to be solved through the box, whose own
    // position is free. The small view's top comes to 15, which puts the box at 15 - 2 = 13 with a
    // height of 20 + 2 + 2 = 24.
    small->firstBaselineAnchor().constraintEqualTo(large->lastBaselineAnchor())->setActive(true);
    EXPECT_EQ(frameOf("box"), (CGRect{0, 13, 0, 24}));
    large->resize({50, 80});
    EXPECT_EQ(frameOf("box").minY(), 43);
}

// A third of 400 is 133.33, which becomes 133 at scale 1 and 133.5 at scale 2. Edges are rounded,
// not widths: at scale 1 the second edge, 266.67, goes to 267, so "b" is 134 wide while its
// neighbours get 133. Rounding widths instead would leave a gap or an overlap.
TEST_F(LayoutTest, EdgesLandOnPixelsAndStayTogether) {
    for (const auto* name : {"a", "b", "c"})
        add(content(), name);
    add(*views["b"], "inner");
    activate("H:|[a][b(a)][c(a)]|");
    activate("H:|[inner]|");
    for (const CGFloat scale : {1, 2}) {
        window->setBackingScaleFactor(scale);
        const CGFloat third = scale == 1 ? 133 : 133.5;
        EXPECT_EQ(frameOf("a").maxX(), third);
        EXPECT_EQ(frameOf("b"), (CGRect{third, 0, 400 - 2 * third, 0}));
        EXPECT_EQ(frameOf("c").minX(), 400 - third);
        EXPECT_EQ(frameOf("inner"), views["b"]->bounds());
    }
}

TEST_F(LayoutTest, AutoresizingMasksTakePartInTheSolution) {
    // The panel keeps its mask constraints, unlike views from add(). Its side margins stay 10
    // while its width and lower margin take up the growth: 500 - 20 = 480 and 10 + 100 = 110.
    const auto panel = place(make<NSView>(), {10, 10, 380, 50});
    panel->setAutoresizingMask({CAAutoresizing::widthSizable, CAAutoresizing::minYMargin});
    const auto label = add(*panel, "label", CGSize{100, 20});
    const auto below = add(content(), "below", CGSize{10, 10});
    activate("H:|[label]|");
    below->topAnchor().constraintEqualTo(panel->bottomAnchor())->setActive(true);

    window->setContentSize({500, 400});
    EXPECT_EQ(panel->frame(), (CGRect{10, 110, 480, 50}));
    EXPECT_EQ(label->frame().width(), 480);
    EXPECT_EQ(below->frame().maxY(), 110);
    // The label's 100 and the panel's two fixed margins of 10 reach up to the window as its least
    // width.
    EXPECT_EQ(window->contentSizeLimits().min.width, 120);

    // A frame set by hand on a view that uses its mask becomes the new basis of the mask's
    // constraints, so the views tied to it follow.
    panel->setFrame({10, 200, 300, 50});
    EXPECT_EQ(frameOf("label").width(), 300);
    EXPECT_EQ(below->frame().maxY(), 200);
}

TEST_F(LayoutTest, AWindowKeepsItsSizeWithinWhatItsContentAllows) {
    const auto label = add(content(), "label", CGSize{100, 20});
    activate("H:|-[label(<=600)]-|");
    activate("V:|-[label]-(>=20)-|");
    // A bare dash against the superview stands for 20, so the least width is 20 + 100 + 20 and the
    // least height 20 + 20 + 20. The limit of 600 on the label gives a greatest width of 640.
    EXPECT_EQ(window->contentSizeLimits().min, (CGSize{140, 60}));
    EXPECT_EQ(window->contentSizeLimits().max.width, 640);
    EXPECT_EQ(label->frame(), (CGRect{20, 260, 360, 20}));

    window->setContentSize({10, 100});
    EXPECT_EQ(window->frame().size, (CGSize{140, 100}));
    // Growing content pushes the window wider without a call to setContentSize; the change is
    // looked for after the event loop has had time to run.
    label->resize({200, 20});
    ui.advance(20ms);
    EXPECT_EQ(window->frame().size, (CGSize{240, 100}));
    EXPECT_EQ(window->contentSizeLimits().min.width, 240);
}

TEST_F(LayoutTest, FittingSizeLooksOnlyInwardsAndMovesNothing) {
    const auto box = add(*root, "box");
    add(*box, "label", CGSize{60.2, 20});
    for (const auto* format : {"H:|[box]|", "H:|-4-[label]-4-|", "V:|[label]-(>=3)-|"})
        activate(format);
    EXPECT_EQ(frameOf("box").width(), 200);
    // The ties to root, which hold the box at 200, are left out. Inside, 60.2 + 4 + 4 = 68.2 is
    // rounded up to 69 so that the content is not cut, and the height takes the least gap: 20 + 3.
    EXPECT_EQ(box->fittingSize(), (CGSize{69, 23}));
    EXPECT_EQ(frameOf("box").width(), 200);
}

TEST_F(LayoutTest, TheLaterOfConflictingConstraintsIsSetAsideUntilItCanHold) {
    add(*root, "a");
    const auto earlier = activate("H:[a(50)]");
    activate("H:|[a(>=80)]");
    EXPECT_EQ(frameOf("a").width(), 50);
    EXPECT_THAT(conflictsIn(*root), ElementsAre("a.width >= 80"));

    // At 90 both constraints can hold, so the one set aside comes back without being activated
    // again.
    earlier[0]->setConstant(90);
    EXPECT_EQ(frameOf("a").width(), 90);
    EXPECT_THAT(conflictsIn(*root), IsEmpty());

    // The mask's constraint takes the current width of 90. The next line asks for 100, and it is
    // the mask's constraint that is listed as the conflict, yet the view keeps its frame.
    views["a"]->setTranslatesAutoresizingMaskIntoConstraints(true);
    earlier[0]->setConstant(100);
    EXPECT_EQ(frameOf("a").width(), 90);
    EXPECT_THAT(conflictsIn(*root), ElementsAre("a.width == 90"));
}

TEST_F(LayoutTest, NumbersThatAreNotFiniteSpoilNothing) {
    const auto a = add(*root, "a", CGSize{30, 20});
    const auto constraint = activate("H:[a(50)]")[0];
    for (const CGFloat bad : {std::numeric_limits<CGFloat>::quiet_NaN(), std::numeric_limits<CGFloat>::infinity()}) {
        constraint->setConstant(bad);
        activate({a.get(), height, NSLayoutRelation::equal, root.get(), height, bad});
        // A constraint with such a number counts as absent: the width falls back to the content's
        // 30, not to the last good constant.
        EXPECT_EQ(frameOf("a").size, (CGSize{30, 20}));
        constraint->setConstant(std::numeric_limits<CGFloat>::max());
        EXPECT_TRUE(frameOf("a").isFinite());
        // An ordinary number must bring the constraint back, with nothing left over from the
        // values before it, even though the height constraint with the bad multiplier is still
        // active.
        constraint->setConstant(60);
        EXPECT_EQ(frameOf("a").size, (CGSize{60, 20}));
    }
}

TEST_F(LayoutTest, AViewThatLeavesDropsItsTiesAndKeepsItsOwnConstraints) {
    auto box = add(*root, "box");
    auto inner = add(*box, "inner", CGSize{30, 20});
    const auto own = activate("H:|-5-[inner]-5-|");
    // Half of root's 200 makes "inner" 100 wide, and the box 110 with its two gaps of 5.
    const auto tie = inner->widthAnchor().constraintEqualTo(root->widthAnchor(), {.multiplier = 0.5});
    tie->setActive(true);
    EXPECT_EQ(frameOf("box").width(), 110);

    // The tie joins views on both sides of the cut and is dropped. The gaps lie wholly within the
    // box and stay, so its width becomes 30 + 5 + 5 = 40.
    box->removeFromSuperview();
    EXPECT_FALSE(tie->isActive());
    EXPECT_THAT(root->constraints(), IsEmpty());
    EXPECT_EQ(frameOf("box").width(), 40);
    tie->setActive(true);
    EXPECT_FALSE(tie->isActive()) << "the items have no view in common";

    const Weak gone = box;
    // This was the last strong reference to the box, while "inner" lives on through its own. Each
    // of the two constraints names both views, in either order, so one item is now null.
    box = nullptr;
    EXPECT_FALSE(gone);
    EXPECT_FALSE(own[0]->isActive());
    for (const auto& constraint : own)
        EXPECT_THAT((std::array{constraint->firstItem(), constraint->secondItem()}),
                    testing::UnorderedElementsAre(inner.get(), nullptr))
            << "the items are held weakly";
    EXPECT_EQ(frameOf("inner").width(), 30);
}

// Most constraints have no multiplier of their own; one that comes in the place of a scaled one must not take its
// factor, nor the scaled one that follows it the factor of the one before.
TEST_F(LayoutTest, EachConstraintKeepsItsOwnMultiplier) {
    auto inner = add(*root, "inner", CGSize{30, 20});
    activate("V:|[inner]");
    // Scaled and unscaled values alternate, so a factor left behind by an earlier constraint would
    // show in the width: 0.5 gives 200, then 1.0 gives 300. With -0.5 the width is exactly 0, the
    // least a view can have.
    for (const CGFloat multiplier : {0.5, 1.0, 0.25, 1.0, -0.5, 0.0}) {
        const auto tie =
            inner->widthAnchor().constraintEqualTo(root->widthAnchor(), {.multiplier = multiplier, .constant = 100});
        tie->setActive(true);
        EXPECT_EQ(tie->multiplier(), multiplier);
        EXPECT_EQ(tie->terms().multiplier, multiplier);
        EXPECT_EQ(frameOf("inner").width(), 100 + 200 * multiplier) << "multiplier " << multiplier;
        tie->setActive(false);
    }
}

TEST_F(LayoutTest, OnlyChangedFramesAreSetAndSizesThatDependOnThemSettle) {
    const auto text = add<WrappingView>(*root, "text");
    add(*root, "after", CGSize{10, 10});
    activate("H:|[text]|");
    // Index 0 ties the text to the top, and index 1 is the joint between the two views.
    const auto gap = activate("V:|[text][after]")[1];
    EXPECT_EQ(frameOf("after").minY(), 10);
    root->setFrameSize({100, 100});
    EXPECT_EQ(frameOf("after").minY(), 20);

    text->frameCount = 0;
    gap->setConstant(5);
    EXPECT_EQ(frameOf("after").minY(), 25);
    // Only the view below the gap moves, so the text's setFrame must not be called at all.
    EXPECT_EQ(text->frameCount, 0);

    // No constraint has changed here, so layout must compare its solution with the frame the view
    // really has, not with the one it set last.
    views["after"]->setFrame({{0, 70}, views["after"]->frame().size});
    root->setNeedsLayout();
    EXPECT_EQ(frameOf("after").minY(), 25);
}

TEST_F(LayoutTest, LayoutMayLayOutAgainAndRearrangeTheTree) {
    const auto text = add<WrappingView>(*root, "text");
    const auto constraint = activate("H:[text(100)]")[0];
    // Each deed runs inside the text's layout(). The first starts a nested pass and expects its
    // result at once; the second asks for layout again whenever it runs, which must still come to
    // an end. The width constraint belongs to the text alone, so 50 by 2000 / 50 = 40 holds even
    // after the last deed takes the view out of the tree.
    const std::vector<std::function<void()>> deeds{
        [&] {
            constraint->setConstant(50);
            text->layoutSubtreeIfNeeded();
            EXPECT_EQ(text->frame().width(), 50);
        },
        [&] { text->setNeedsLayout(); },
        [&] { content().addSubview(root); },
        [&] { text->removeFromSuperview(); },
    };
    for (const auto& deed : deeds) {
        text->onLayout = deed;
        text->setNeedsLayout();
        EXPECT_EQ(frameOf("text").size, (CGSize{50, 40}));
    }
}

// The view that goes is deeper, and so still waits to be placed; the one that comes may take its memory.
TEST_F(LayoutTest, AViewThatGoesWhileWaitingToBePlacedIsPassedOverAndOneThatComesIsPlaced) {
    const auto first = add<CallingView>(*root, "first", CGSize{10, 10});
    const auto box = add(*root, "box");
    add(*box, "gone", CGSize{10, 10});
    add(*box, "last", CGSize{10, 10});
    for (const auto* format : {"H:[first]|", "H:|[box]|", "V:|[box(50)]", "H:[gone][last]|"})
        activate(format);
    EXPECT_EQ(frameOf("last").minX(), 190);

    first->onFrame = [&] {
        views.at("gone")->removeFromSuperview();
        // The entry goes with the view, since its pointer may soon point to nothing.
        views.erase("gone");
        add(*box, "new", CGSize{10, 10});
        activate("H:|-50-[new]");
    };
    // The wider root moves "first" from 190 to 290, which runs the callback while the views inside
    // the box still have their old frames.
    root->setFrameSize({300, 100});
    EXPECT_EQ(frameOf("first").minX(), 290);
    EXPECT_EQ(frameOf("last").minX(), 290);
    EXPECT_EQ(frameOf("new").minX(), 50);
    EXPECT_EQ(box->subviews().size(), 2U);
}

TEST_F(LayoutTest, TheAnimatorMovesAConstantUntilItIsSetDirectly) {
    const auto a = add(content(), "a", CGSize{10, 10});
    const auto offset = activate("H:|[a]")[0];
    const auto animateTo = [&](CGFloat constant) {
        NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
            context.setDuration(1);
            offset->animator().setConstant(constant);
        });
    };
    animateTo(100);
    ui.advance(500ms);
    EXPECT_THAT(a->frame().minX(), testing::AllOf(testing::Gt(10), testing::Lt(100)));
    // In all 1.1 seconds have passed, more than the duration, so the end value must be reached
    // exactly.
    ui.advance(600ms);
    EXPECT_EQ(a->frame().minX(), 100);

    animateTo(0);
    ui.advance(200ms);
    // Setting the constant directly ends the animation. If it went on, it would have brought the
    // constant to 0 by the end of the next second.
    offset->setConstant(70);
    ui.advance(1s);
    EXPECT_EQ(a->frame().minX(), 70);
}

TEST_F(LayoutTest, TheVisualFormatGivesConstraintsOrNone) {
    root->setIdentifier("root");
    add(*root, "a");
    add(*root, "b");
    // Root has no superview, so a bar beside "orphan" has nothing to stand for.
    views["orphan"] = root.get();
    // The later item of a pair comes first in the constraint, which keeps constants positive for
    // ordinary gaps. A bare dash means 20 at the superview and 8 between siblings; in "--2.5-" the
    // second dash is a minus sign.
    const std::map<std::string, std::vector<std::string>> cases{
        {"|-[a]-[b]|",
         {"a.leading == root.leading + 20", "b.leading == a.trailing + 8", "root.trailing == b.trailing"}},
        {"V:|--2.5-[a]-8.0-|", {"a.top == root.top - 2.5", "root.bottom == a.bottom + 8"}},
        {"H:[a(>=10@750,<=b)]", {"a.width >= 10 @750", "a.width <= b.width"}},
        {"V:[a]-(>=4)-[b]", {"b.top >= a.bottom + 4"}},
    };
    for (const auto& [format, expected] : cases) {
        std::vector<std::string> read;
        for (const auto& constraint : NSLayoutConstraint::constraintsWithVisualFormat(format, views))
            read.push_back(constraint->description());
        EXPECT_EQ(read, expected);
    }
    // One bad part spoils the whole format: even where "[a]" could be read, no partial list comes
    // back.
    for (const auto* format : {"", "H:|", "|[a", "|[c]|", "|[a]|x", "|[a]-", "|-8[a]", "|[orphan]", "[a(1@0)]",
                               "[a(1e999)]", "[a]-(b)-[b]", "|[a()]"})
        EXPECT_THAT(NSLayoutConstraint::constraintsWithVisualFormat(format, views), IsEmpty()) << format;
}

// Parents come before their subviews, so the lists from two trees of the same shape can be
// compared item by item.
void collectFrames(const NSView& view, std::vector<CGRect>& frames) {
    frames.push_back(view.frame());
    for (const auto& subview : view.subviews())
        collectFrames(*subview, frames);
}

TEST_F(LayoutTest, FramesDoNotDependOnWhenLayoutRan) {
    // Both runs draw the same numbers from the same seed, because laysOutBetween takes nothing
    // from the generator. The draws must not depend on it, or the runs would make different
    // changes.
    const auto framesAfterChanges = [](unsigned seed, bool laysOutBetween) {
        LayoutForm form(5);
        std::mt19937 random(seed);
        for (int change = 0; change < 25; ++change) {
            auto& row = form.rows[random() % form.rows.size()];
            const CGFloat length = random() % 400;
            switch (random() % 6) {
            case 0: row.label->resize({length, length / 8}); break;
            case 1: LayoutForm::pad(row, length / 9); break;
            case 2: form.root->setFrameSize({300 + length, 600}); break;
            case 3: row.label->setContentHuggingPriority(250, NSLayoutOrientation::horizontal); break;
            // Takes the row out and goes on to put it back, while the default case moves it
            // without removing it first.
            case 4: row.stack->removeFromSuperview(); [[fallthrough]];
            default: form.column->insertView(row.stack, random() % 5, NSStackView::Gravity::top);
            }
            if (laysOutBetween)
                form.root->layoutSubtreeIfNeeded();
        }
        EXPECT_THAT(conflictsIn(*form.root), IsEmpty());
        std::vector<CGRect> frames;
        collectFrames(*form.root, frames);
        return frames;
    };
    for (unsigned seed = 0; seed < 10; ++seed)
        EXPECT_EQ(framesAfterChanges(seed, true), framesAfterChanges(seed, false)) << "seed " << seed;
}

}  // namespace
}  // namespace NuvriUIKit
