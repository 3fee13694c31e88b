/*
 * Checks the stack button and the buttons built on it: presses, sizes, alignment, content,
 * accessibility and tooltips. Many tests put a Follower into the button, a view of fixed size that
 * also records the style and state passed down to it, and read its place in the button's
 * coordinates. One Follower serves a whole test, and as a view has a single superview, giving it
 * to a new button takes it from the previous one. The expected numbers follow from its 20 by 10
 * points, the padding and the size tokens.
 */
#include "NuvriUIKit/buttons/NRUKAccessoriesArrowView.h"
#include "NuvriUIKit/buttons/NRUKFieldComponentProtocol.h"
#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/buttons/NRUKTextButton.h"
#include "NuvriUIKit/buttons/internal/NRUKButtonContentView.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/LayoutForm.h"
#include "tests/support/ThemedTest.h"

#include <tuple>

namespace NuvriUIKit {
namespace {

using Control = NRUKComponentType::Control;
using Content = NRUKStackContentWrapper;
using Gravity = NSStackView::Gravity;
using InsertMode = NRUKStackButton::InsertMode;
using State = NRUKStatefulViewStates;
using enum NSLayoutAttribute;
using testing::ElementsAre;

/// Content that insists on 20 by 10 points, and remembers what its button tells it.
class Follower : public SizedView, public NRUKButtonStylable, public NRUKCursorResponder {
public:
    Follower() : SizedView({20, 10}) {
        // At 1000, the required priority, a stack can neither stretch nor squeeze the view, so
        // spare room has to show up around it.
        for (const auto orientation : {NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical}) {
            setContentHuggingPriority(1000, orientation);
            setContentCompressionResistancePriority(1000, orientation);
        }
    }

    void updateButtonStyle(Control::Style style, Control::Size size, NRUKThemeColorBase family) override {
        look = {style, size, family};
    }
    void stateChanged(State newState) override { state = newState; }

    std::tuple<Control::Style, Control::Size, NRUKThemeColorBase> look;
    std::optional<State> state;
};

class StackButtonTest : public ThemedTest {
protected:
    Ref<NRUKTextButton> textButton(NRUKStackButton::Action action = {}) {
        return show(make<NRUKTextButton>(NRUKTextButton::Titled{
            .title = "Save", .style = Control::Style::primary, .accessibilityId = "btn.save", .action = action}));
    }

    template <class Button = NRUKStackButton> Ref<Button> followedButton() {
        return show(make<Button>(NRUKStackButton::WithContent{.content = {Content::view(follower)}}));
    }

    CGRect followerIn(NSView& button) {
        // Pending layout has to run first, or the frame would still be the one from before the
        // latest style change.
        ui.settle();
        return follower->convertTo(follower->bounds(), &button);
    }

    Ref<Follower> follower = make<Follower>();
};

TEST_F(StackButtonTest, ActsOnAClickOnSpaceAndOnAnAccessibilityPressUnlessDisabled) {
    int count = 0;
    const auto button = textButton([&](NRUKStackButton&) { ++count; });
    for (const bool isEnabled : {true, false}) {
        // In the second round the button takes the focus while still enabled and is disabled
        // afterwards, so a focused button must ignore the key too. The count then stays at the 3
        // of the first round.
        window->makeFirstResponder(button.get());
        button->setEnabled(isEnabled);
        ui.key(KeyCode::space);
        ui.click(*button->firstTitleLabel());
        EXPECT_EQ(button->accessibilityPerformPress(), isEnabled);
        EXPECT_EQ(count, 3);
    }
    EXPECT_EQ(button->accessibilityIdentifier(), "btn.save");
    EXPECT_EQ(button->accessibilityRole(), NSAccessibilityRole::button);
}

TEST_F(StackButtonTest, ActionMayRemoveABusyButtonWhoseStyleLivesOn) {
    // Only the window keeps the button once this statement ends, so the action drops the last
    // lasting reference in the middle of its own click. The weak pointer must be empty afterwards,
    // and the busy bar must not leave the run loop working.
    const Weak button = textButton([](NRUKStackButton& sender) { sender.removeFromSuperview(); });
    const Ref style = &button.get()->style();
    button.get()->setBusy(true);
    ui.click(*button.get());
    ui.advance(100ms);
    EXPECT_FALSE(button);
    EXPECT_TRUE(NSRunLoop::main().isIdle());

    // The style has no button any more, yet changes to it must still work and be readable: the
    // menu look aligns to the leading edge with 16 points on the left.
    style->apply({.style = Control::Style::menu, .kind = Control::Kind::titledButton});
    style->apply({.corner = NRUKCornerSettings::round()});
    EXPECT_EQ(style->stackHorizontalAlignment(), leading);
    EXPECT_EQ(style->padding().left, 16);
}

TEST_F(StackButtonTest, HoverRepaintsTheButtonAloneAndAsksForNoLayout) {
    struct Counting : NRUKTextButton {
        void layout() override { ++layouts; }
        int layouts = 0;
    };
    const auto button = show(make<Counting>(Counting::Titled{.title = "Save", .style = Control::Style::primary}));
    const NSLayoutConstraints constraints = button->constraints();
    // Showing the button has already caused layout and painting, so both counts start again just
    // before the pointer moves.
    button->layouts = 0;
    ui.record() = {};
    ui.move(*button);
    ui.advance(1s);
    EXPECT_THAT(ui.colorAt(*button, {6, 16}), IsColor(NRUKTheme::accentStateA()->cgColor()));
    EXPECT_EQ(ui.record().frames, 1);
    // The painted area equals the button's own 96 by 32, so the single frame repaints nothing
    // around it.
    EXPECT_EQ(ui.record().paintedArea, 96 * 32);
    EXPECT_EQ(button->layouts, 0);
    EXPECT_EQ(button->constraints(), constraints);
}

TEST_F(StackButtonTest, FollowsAChangeOfAppearanceAsIfItWereMadeAfterwards) {
    const auto makeButton = [&] {
        return show(make<NRUKStackButton>(NRUKStackButton::WithContent{
            .content = {Content::image(NRUKVectorImage::ic24Search()), Content::label("Find")},
            .style = Control::Style::tile,
            .kind = Control::Kind::titledButton}));
    };
    const auto button = makeButton();
    const Ref light = ui.snapshot(content());
    ui.setSystemAppearance(NSAppearance::darkAqua);
    ui.advance(1s);
    const Ref changed = ui.snapshot(content());
    button->removeFromSuperview();
    makeButton();
    ui.advance(1s);
    EXPECT_FALSE(changed->isEqual(*light));
    EXPECT_TRUE(changed->isEqual(*ui.snapshot(content())));
}

TEST_F(StackButtonTest, ContentHearsOfTheLookAndTheStateAlsoThroughANestedButton) {
    const auto outer = show(make<NRUKStackButton>());
    const std::tuple expected{Control::Style::critical, Control::Size::large, NRUKThemeColorBase::accent};
    outer->apply({.style = Control::Style::critical, .size = Control::Size::large});
    outer->style().apply(NRUKThemeColorBase::accent);
    // Style, family and disabled state are all set before the content arrives, so the follower
    // must be brought up to date on insertion.
    outer->setEnabled(false);
    outer->insert(follower, InsertMode::append, Gravity::center);
    EXPECT_EQ(follower->look, expected);
    EXPECT_EQ(follower->state, State::disabled);

    outer->setEnabled(true);
    ui.settle();
    ui.press(*outer);
    EXPECT_EQ(follower->state, State::pressed);
    ui.release();

    // The inner button takes the follower from the outer one. The look is reset only after that,
    // so it can come back only if the inner button passes on what it is told.
    outer->setContent({Content::view(followedButton())});
    follower->look = {};
    outer->updateButtonStyle(Control::Style::critical, Control::Size::large, NRUKThemeColorBase::accent);
    EXPECT_EQ(follower->look, expected);

    outer->setContent({Content::view(follower)});
    follower->look = {};
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_EQ(follower->look, expected);
}

TEST_F(StackButtonTest, KindsAndDimensionsSizeTheButton) {
    NRUKComponentTypeSettings::NRUKStackButton::size = [](Control::Size size) {
        return size == Control::Size::large ? CGSize{32, 40} : CGSize{1, 1};
    };
    const auto button = followedButton();
    const auto size = [&] {
        ui.settle();
        return button->frame().size;
    };
    button->apply({.size = Control::Size::large});
    // With no kind set, the button is just as large as its content. An image button takes the
    // token's 32 by 40, and a titled one is 96 wide here, which leaves the follower (96 - 20) / 2
    // = 38 from the side and (40 - 10) / 2 = 15 from the bottom.
    EXPECT_EQ(size(), (CGSize{20, 10}));
    button->applyImageButtonStyle({});
    EXPECT_EQ(size(), (CGSize{32, 40}));
    button->applyTitledButtonStyle({});
    EXPECT_EQ(size(), (CGSize{96, 40}));
    EXPECT_THAT(followerIn(*button), IsRect(38, 15, 20, 10));
    follower->resize({100, 10});
    EXPECT_EQ(size(), (CGSize{140, 40}));

    button->style().apply({.width = 150, .minimumWidth = 200});
    EXPECT_EQ(size(), (CGSize{150, 40}));
    button->style().apply({.width = 0, .minimumHeight = 12});
    // The fixed 150 has won over the minimum of 200, and taking it away with 0 brings back 140,
    // the content's 100 with 40 of padding, not the 200.
    EXPECT_EQ(size(), (CGSize{140, 12}));
    button->apply({.kind = Control::Kind::arbitrary});
    EXPECT_EQ(size(), (CGSize{100, 10}));
}

TEST_F(StackButtonTest, AlignmentsPlaceTheContentWithinThePadding) {
    const auto button = followedButton();
    button->style().apply({.width = 100, .height = 50});
    button->style().apply({.stackPaddings = NSEdgeInsets{1, 2, 3, 4},
                           .huggingHorizontalPriority = 1000,
                           .huggingVerticalPriority = 1000});
    // The insets are top 1, left 2, bottom 3 and right 4, and y grows upwards. Top is thus 50 - 1
    // - 10 = 39, and trailing is 100 - 4 - 20 = 76. Centring ignores the insets, giving (100 - 20)
    // / 2 = 40, and left and right, unlike leading and trailing, end up centred as well.
    const std::tuple<NSLayoutAttribute, NSLayoutAttribute, CGFloat, CGFloat> cases[] = {
        {leading, top, 2, 39}, {trailing, bottom, 76, 3}, {centerX, centerY, 40, 20},
        {left, top, 40, 39},   {right, bottom, 40, 3},
    };
    for (const auto& [horizontal, vertical, x, y] : cases) {
        button->style().apply({.stackHorizontalAlignment = horizontal, .stackVerticalAlignment = vertical});
        EXPECT_THAT(followerIn(*button), IsRect(x, y, 20, 10)) << description(horizontal);
    }

    button->apply({.style = Control::Style::menu});
    EXPECT_EQ(followerIn(*button).minX(), 2);
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    // The inset of 2 travels with the leading edge: in a right-to-left layout it is on the right,
    // and 100 - 2 = 98.
    EXPECT_EQ(followerIn(*button).maxX(), 98);
    button->apply({.style = Control::Style::primary});
    EXPECT_EQ(followerIn(*button).minX(), 40);
}

TEST_F(StackButtonTest, AlignmentsOfTheWrongAxisStopTheProcess) {
    const auto button = make<NRUKStackButton>();
    auto& style = button->style();
    // A death test runs its statement in a child process, so the failing calls leave this style as
    // it was.
    EXPECT_DEATH(style.apply({.stackHorizontalAlignment = top}), "Unsupported horizontal alignment top");
    EXPECT_DEATH(style.apply({.stackVerticalAlignment = left}), "Unsupported vertical alignment left");
    EXPECT_DEATH(style.apply({.contentAlignment = leading}),
                 "Unsupported content aligment leading with orientation horizontal");
    // Leading suits only a vertical stack; when both come in one call, the alignment is judged
    // against the new orientation.
    style.apply({.contentOrientation = NSLayoutOrientation::vertical, .contentAlignment = leading});
    EXPECT_EQ(button->contentStack().alignment(), leading);
}

TEST_F(StackButtonTest, FieldLookStretchesItsContentAndKeepsTheStyle) {
    struct Field : NRUKStackButton, NRUKFieldComponentProtocol {};
    const auto field = followedButton<Field>();
    field->apply({.style = Control::Style::secondary});
    field->applyFieldSize(Control::Size::large);
    field->applyFieldSize(Control::Size::small);
    ui.settle();
    // The later size replaces the earlier one. The stack is 56 wide although its content takes
    // only 20, which shows the stretching.
    EXPECT_THAT(field->contentStack().frame(), IsRect(8, 0, 56, 24));
    EXPECT_EQ(field->style().style(), Control::Style::secondary);

    struct Snug : Field {
        // Hugging at 1000 makes the stack keep to its content, 20 wide, where the field's default
        // layout stretches it.
        FieldStackLayout fieldStackLayout(Control::Size) const override { return {{2, 2, 2, 2}, 1000, 1000}; }
    };
    const auto snug = followedButton<Snug>();
    snug->applyFieldSize(Control::Size::small);
    ui.settle();
    EXPECT_EQ(snug->contentStack().frame().width(), 20);
    EXPECT_EQ(snug->style().padding().top, 2);
}

TEST_F(StackButtonTest, TitleAndImageAreAddedOnceAndThenReplaced) {
    const auto button = show(make<NRUKStackButton>());
    // Without a label or image view yet, an absent value adds none. Once the label exists, an
    // absent title empties it to "" but leaves it in place.
    button->setTitle(std::nullopt);
    button->setAssets(std::nullopt);
    EXPECT_TRUE(button->views().empty());
    EXPECT_FALSE(button->title());

    const Ref icon = vectorImage(*NRUKVectorImage::ic24Search());
    button->setImage(nullptr);
    button->setTitle("Find");
    button->setImage(icon);
    button->setTitle(std::nullopt);
    EXPECT_THAT(button->views(), ElementsAre(button->firstImageView(), button->firstTitleLabel()));
    EXPECT_EQ(button->image(), icon);
    EXPECT_EQ(button->title(), "");

    NSView& first = button->insert(Content::label("A"), InsertMode::prepend, Gravity::center);
    // Prepending works within one gravity area: the follower goes to the front of the trailing
    // area, which lies after the centre, and so comes last.
    button->insert(follower, InsertMode::prepend, Gravity::trailing);
    EXPECT_THAT(button->views(), ElementsAre(&first, testing::_, testing::_, follower));
    button->setContent({Content::label("B")});
    EXPECT_EQ(button->views().size(), 1);
    EXPECT_FALSE(follower->superview());
}

TEST_F(StackButtonTest, AccessibilityLabelFollowsTheContentUntilOneIsSet) {
    const auto button = textButton();
    EXPECT_EQ(button->accessibilityLabel(), "Save");
    button->insert(follower, InsertMode::append, Gravity::center);
    button->insert(Content::label("all"), InsertMode::append, Gravity::center);
    ui.record() = {};
    button->setTitle("Close");
    // The label texts are joined by a space in their order; the follower between them has none and
    // is passed over.
    EXPECT_EQ(button->accessibilityTitle(), "Close all");
    ASSERT_EQ(ui.record().accessibility.size(), 1);
    EXPECT_EQ(ui.record().accessibility[0].notification, NSAccessibilityNotification::titleChanged);

    button->setAccessibilityLabel("Quit");
    EXPECT_EQ(button->accessibilityTitle(), "Quit");
}

TEST_F(StackButtonTest, WrappersFixOnlyTheSidesThatAreGiven) {
    const auto icon = Content::image(NRUKVectorImage::ic24Search(), {16, 0});
    const auto large = Content::image(NRUKVectorImage::ic24Search(), {40, 40});
    show(make<NRUKStackButton>(NRUKStackButton::WithContent{.content = {icon, large}}));
    // A side given as 0 is left to the image, so the first is 16 wide and keeps its height of 24.
    // The wrappers were copied into the button, and the copies share one view with these.
    EXPECT_EQ(icon.view().frame().size, (CGSize{16, 24}));
    EXPECT_EQ(large.view().frame().size, (CGSize{40, 40}));
    EXPECT_FALSE(Content::label("A").useWidePaddings());
    EXPECT_TRUE(Content::view(make<NSTextField>()).useWidePaddings());
}

TEST_F(StackButtonTest, ImageButtonTakesItsSizeOrItsImageAndAPlainOneRingsTheImage) {
    NRUKImageButton::WithVectorImage arguments{.image = NRUKVectorImage::ic24Search(),
                                               .style = Control::Style::primary};
    const auto bare = show(make<NRUKImageButton>(arguments));
    EXPECT_EQ(bare->frame().size, (CGSize{24, 24}));
    EXPECT_FALSE(bare->focus().ringImage());

    arguments.style = Control::Style::plain;
    arguments.size = Control::Size::large;
    const auto plain = show(make<NRUKImageButton>(arguments));
    EXPECT_THAT(plain->focus().ringFrame()(), IsRect(8, 8, 24, 24));
    EXPECT_EQ(plain->focus().ringImage()(), plain->firstImageView()->image());
    // The focus callbacks look up the image when they are called, so after its removal they must
    // return an empty frame and no image.
    plain->removeAll();
    EXPECT_EQ(plain->focus().ringFrame()(), CGRect{});
    EXPECT_FALSE(plain->focus().ringImage()());
}

TEST_F(StackButtonTest, TooltipButtonOpensOnAClickAloneAndStaysOpen) {
    const auto button = textButton();
    button->setToolTipCreationContext(make<NRUKTextTooltipCreator>(
        "Hint", NRUKTextTooltipCreator::TooltipWidth::unlimited(), NRUKFontSettings::caption()));
    button->setupAsTooltipButton(Control::Style::secondary);
    ui.move(*button);
    // Hovering alone must open nothing. After the click the pointer leaves, and the tooltip must
    // still be there as the one child window.
    ui.advance(2s);
    EXPECT_TRUE(window->childWindows().empty());
    ui.click(*button);
    ui.moveAway();
    ui.advance(2s);
    EXPECT_EQ(window->childWindows().size(), 1);
}

TEST_F(StackButtonTest, ArrowKeepsItsIconUnlessGivenAnother) {
    const auto arrow = show(make<NRUKAccessoriesArrowView>(nullptr, std::nullopt, NRUKRotation::up()));
    EXPECT_EQ(arrow->frame().size, (CGSize{7, 12}));
    EXPECT_EQ(arrow->rotation(), NRUKRotation::up());
    const auto other = make<NRUKAccessoriesArrowView>(NRUKVectorImage::ic24Search(), std::nullopt, NRUKRotation());
    EXPECT_EQ(show(other)->frame().size, (CGSize{24, 24}));
}

TEST_F(StackButtonTest, ContentViewTakesTheFirstClickOnlyForAParentThatWantsIt) {
    const auto view = make<NRUKButtonImageView>();
    auto parent = make<NRUKStatefulView>();
    view->setParent(parent);
    EXPECT_FALSE(view->acceptsFirstMouse({}));
    parent->setRegisterStateWhenWindowInactive(true);
    EXPECT_TRUE(view->acceptsFirstMouse({}));
    // The view does not keep its parent alive, so dropping the parent here must bring back the
    // answer false.
    parent = nullptr;
    EXPECT_FALSE(view->acceptsFirstMouse({}));
}

}  // namespace
}  // namespace NuvriUIKit
