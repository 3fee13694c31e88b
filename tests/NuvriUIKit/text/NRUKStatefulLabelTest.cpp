#include "NuvriUIKit/text/NRUKStatefulLabel.h"

#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "platform/text/TextLayout.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using Control = NRUKComponentType::Control;
using Fonts = NRUKStatefulLabel::Fonts;
using State = NRUKStatefulViewStates;

class CountingLabel : public NRUKStatefulLabel {
public:
    CGSize intrinsicContentSize() const override {
        ++sizeRequests;
        return NRUKStatefulLabel::intrinsicContentSize();
    }
    void layout() override { ++layouts; }

    mutable int sizeRequests = 0;
    int layouts = 0;
};

class StatefulLabelTest : public ThemedTest {
protected:
    const Fonts fonts{{
        .normal = {.color = NSColor::black(), .size = 14},
        .hover = NRUKFontSettings{.color = NSColor::red(), .size = 14},
        .pressed = NRUKFontSettings{.color = NSColor::red(), .size = 20},
    }};
};

TEST_F(StatefulLabelTest, OwnFontsWinOverTheButtonsUntilTheyAreCleared) {
    NRUKComponentTypeSettings::Control::font = [](Control::Style, Control::Size size, NRUKThemeColorBase) {
        const CGFloat points = size == Control::Size::small ? 10 : 30;
        return Fonts({.normal = {.size = points}, .pressed = NRUKFontSettings{.size = points + 1}});
    };
    const auto label = make<NRUKStatefulLabel>("Save");
    label->stateChanged(State::pressed);
    EXPECT_FALSE(label->font());

    label->updateButtonStyle(Control::Style::primary, Control::Size::small, NRUKThemeColorBase::background);
    EXPECT_EQ(label->animatableFontSize(), 11);

    label->style().apply(fonts);
    label->updateButtonStyle(Control::Style::primary, Control::Size::large, NRUKThemeColorBase::background);
    EXPECT_EQ(label->animatableFontSize(), 20);
    label->stateChanged(State::disabled);
    EXPECT_EQ(label->animatableFontSize(), 14);

    label->style().apply(std::nullopt);
    EXPECT_EQ(label->animatableFontSize(), 10);
}

TEST_F(StatefulLabelTest, IsLaidOutOnceAndAgainOnlyForAStateOfAnotherSize) {
    const auto label = show(make<CountingLabel>("Save", fonts));
    ui.settle();
    EXPECT_EQ(label->sizeRequests, 1);
    const auto resting = ui.snapshot(*label);
    const CGSize size = label->frame().size;
    const std::size_t shapings = TextLayout::shapingCount();
    label->layouts = 0;

    label->stateChanged(State::disabled);
    EXPECT_FALSE(label->needsDisplay());
    label->stateChanged(State::hover);
    ui.settle();
    EXPECT_FALSE(ui.snapshot(*label)->isEqual(*resting));
    EXPECT_EQ(label->sizeRequests, 1);
    EXPECT_EQ(label->layouts, 0);
    EXPECT_EQ(TextLayout::shapingCount(), shapings);

    label->stateChanged(State::pressed);
    ui.settle();
    EXPECT_GT(label->frame().width(), size.width);
    EXPECT_GT(label->frame().height(), size.height);
}

TEST_F(StatefulLabelTest, InsistsOnItsOwnSizeAndStaysOneLineWhenNarrowed) {
    const auto label = make<NRUKStatefulLabel>(CGRect{1, 2, 30, 40});
    EXPECT_EQ(label->frame(), CGRect());
    label->setStringValue("A title of several words");
    const CGSize size = label->intrinsicContentSize();

    const auto narrow = show(label)->widthAnchor().constraintEqualToConstant(40);
    narrow->setPriority(999);
    narrow->setActive(true);
    ui.settle();
    EXPECT_EQ(label->frame().size, size);

    label->setContentCompressionResistancePriority(250, NSLayoutOrientation::horizontal);
    ui.settle();
    EXPECT_EQ(label->frame().size, (CGSize{40, size.height}));
}

TEST_F(StatefulLabelTest, StyleOutlivesItsLabel) {
    const auto style = Ref(&make<NRUKStatefulLabel>()->style());
    style->apply(fonts);
    EXPECT_FALSE(style->component());
}

}  // namespace
}  // namespace NuvriUIKit
