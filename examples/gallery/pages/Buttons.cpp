/*
 * Builds the page of buttons, check boxes and radio buttons. Its tables cross two lists of
 * captioned values: `matrix` calls a small maker for each pair and lays out the results. `Posed`
 * holds a control in a state such as hover for as long as it is on show, while the live samples
 * answer clicks through action blocks. `buttonsPage` gathers the cards into sections.
 */
#include "NuvriUIKit/buttons/NRUKAccessoriesArrowView.h"
#include "NuvriUIKit/buttons/NRUKCheckBox.h"
#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/buttons/NRUKRadioButton.h"
#include "NuvriUIKit/buttons/NRUKTextButton.h"
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "examples/gallery/Kit.h"

#include <memory>

namespace Gallery {
namespace {

using Control = NRUKComponentType::Control;
using Content = NRUKStackContentWrapper;
using State = NRUKStatefulViewStates;
using Style = Control::Style;

// `matrix` goes through the cases as listed, so this is also the order of the columns.
Cases<State> states() {
    return {
        {"Normal", State::normal}, {"Hover", State::hover}, {"Pressed", State::pressed}, {"Disabled", State::disabled}};
}

Cases<Control::Size> sizes() {
    using enum Control::Size;
    return {{"Small", small}, {"Medium", medium}, {"Large", large}, {"Extra large", extraLarge}};
}

Cases<Style> styles() {
    return {{"Primary", Style::primary}, {"Secondary", Style::secondary}, {"Critical", Style::critical},
            {"Premium", Style::premium}, {"Menu", Style::menu},           {"Plain", Style::plain}};
}

Cases<Style> tileStyles() {
    return {{"Tile", Style::tile},
            {"Low intensity", Style::tileLowIntense},
            {"Flat", Style::tileFlat},
            {"Premium", Style::tilePremium}};
}

/// A control that rests in another state than the normal one, for show. The Tab key passes it by.
template <class Base> class Posed final : public Base {
public:
    void pose(State state) {
        // Set first, because the `setState` override reads it: a change of state on the way would
        // otherwise be answered with the old pose.
        pose_ = state;
        this->setEnabled(state != State::disabled);
        // Just the controls posed as normal can be reached with the Tab key, as the others would
        // not show that they have the focus in their usual way.
        this->focus().setEnableFullKeyboardFocus(state == State::normal);
        setState(state);
    }

    // Replaces the state asked for with the pose. A control posed as hover stays so even when the
    // pointer leaves and `normal` is requested. The normal pose lets requests through, so those
    // controls react as usual.
    void setState(State state) override { Base::setState(pose_ == State::normal ? state : pose_); }

private:
    State pose_ = State::normal;
};

// The pose is applied after construction, and the caller gets a plain `Ref<Base>`; the override
// still takes effect through it because `setState` is virtual.
template <class Base, class... Arguments> Ref<Base> posed(State state, Arguments... arguments) {
    const auto control = make<Posed<Base>>(arguments...);
    control->pose(state);
    return control;
}

View textButtons() {
    // `matrix` passes the row's value first, so the style comes before the state. Six styles by
    // four states make 24 buttons, and the table of sizes has as many.
    const auto inState = [](Style style, State state) {
        return posed<NRUKTextButton>(state, NRUKTextButton::Titled{.title = "Continue", .style = style});
    };
    const auto ofSize = [](Style style, Control::Size size) {
        return make<NRUKTextButton>(NRUKTextButton::Titled{.title = "Continue", .style = style, .size = size});
    };
    return column({card(matrix(styles(), states(), inState)), card(matrix(styles(), sizes(), ofSize))});
}

View imageButtons() {
    const auto ofSize = [](Style style, Control::Size size) {
        // The small size takes the 14 icon and the other three the 24 one.
        const bool isSmall = size == Control::Size::small;
        auto button = make<NRUKImageButton>(NRUKImageButton::WithVectorImage{
            .image = isSmall ? NRUKVectorImage::ic14ControlsClose() : NRUKVectorImage::ic24ControlsClose(),
            .style = style,
            .size = size});
        // The button has no text, so this label is what a screen reader can say.
        button->setAccessibilityLabel("Close");
        return button;
    };
    const Cases<Style> some{{"Primary", Style::primary}, {"Secondary", Style::secondary}, {"Plain", Style::plain}};
    return card(matrix(some, sizes(), ofSize));
}

Ref<NRUKStackButton> largeButton(Style style, std::vector<Content> content) {
    return make<NRUKStackButton>(NRUKStackButton::WithContent{.content = std::move(content),
                                                              .style = style,
                                                              .size = Control::Size::large,
                                                              .kind = Control::Kind::titledButton});
}

View mixedContent() {
    const auto arrow = make<NRUKAccessoriesArrowView>();
    arrow->setRotation(NRUKRotation::down());
    const auto capsule = largeButton(Style::premium, {Content::label("Upgrade")});
    capsule->style().apply({.corner = NRUKCornerSettings::round()});
    const auto busy = largeButton(Style::primary, {Content::label("Saving")});
    busy->setBusyColor(NRUKTheme::onAccent()->withAlphaComponent(0.3));
    // Nothing ends this activity, so the sample stays busy while the page is shown.
    busy->setBusy(true);
    const auto waiting = largeButton(Style::secondary, {Content::label("Start")});
    // The title is chosen after the flip: the first click makes the button busy and reads "Stop",
    // the second brings back "Start". The button stores this block, so the lambda takes the button
    // as an argument instead of capturing a `Ref`, which would keep the button alive through
    // itself.
    waiting->setActionBlock(weakly(waiting.get(), [](NRUKStackButton& button, NRUKStatefulView&) {
        button.setBusy(!button.busy());
        button.setTitle(button.busy() ? "Stop" : "Start");
    }));

    const auto search = Content::image(NRUKVectorImage::ic24Search());
    return card(shelf({
        captioned("Icon and title", largeButton(Style::primary, {search, Content::label("Search")})),
        captioned("Any view", largeButton(Style::secondary, {Content::label("More"), Content::view(arrow)})),
        captioned("Own corners", capsule),
        captioned("Busy", busy),
        captioned("Busy on a click", waiting),
    }));
}

View tile(Style style, State state) {
    const auto button = posed<NRUKStackButton>(
        state,
        NRUKStackButton::WithContent{
            .content = {Content::image(NRUKVectorImage::ic24Calendar()), Content::label("Schedule")}, .style = style});
    // Puts the icon over the title and centres both.
    button->style().apply({.contentOrientation = NSUserInterfaceLayoutOrientation::vertical,
                           .contentAlignment = NSLayoutAttribute::centerX,
                           .huggingHorizontalPriority = NSLayoutPriorities::required,
                           .huggingVerticalPriority = NSLayoutPriorities::required});
    // The size fits the table's columns: a card leaves 832 points, the row caption and its gap
    // take 128, and three gaps 48, so each of the four columns has 656 / 4 = 164.
    button->style().apply({.width = 132, .height = 84});
    return button;
}

View checkBoxes() {
    using enum NRUKCheckBox::SelectionState;
    const Cases<NRUKCheckBox::SelectionState> selections{{"Off", off}, {"On", on}, {"Mixed", mixed}};
    // The pose overrides the view's state and not the selection, so a box can be mixed and hovered
    // at once. Three selections by four states give 12 boxes.
    return card(matrix(selections, states(), [](NRUKCheckBox::SelectionState selection, State state) {
        auto box = posed<NRUKCheckBox>(state);
        box->addTitle("Remember me");
        box->setSelectionState(selection);
        return box;
    }));
}

/// A radio button is only the mark, so its title passes a click on.
View titleOf(NRUKRadioButton& radio, std::string_view title, const Callback<void(NRUKStatefulView&)>& choose) {
    const auto area = make<NRUKStatefulView>();
    // The radio button beside it already takes the focus and carries the same text as its label,
    // so the title is no second stop for the keyboard or a screen reader.
    area->focus().setEnableFullKeyboardFocus(false);
    area->setAccessibilityElement(false);
    // Passes on the radio button and not the area that was clicked, because `choose` casts its
    // sender to a radio button.
    area->setActionBlock(weakly(&radio, [choose](NRUKRadioButton& mark, NRUKStatefulView&) { choose(mark); }));
    // The 6 points before the title belong to the clickable area, so there is no dead strip
    // between mark and title.
    return wrap(area, text(title), {.left = 6});
}

View radioGroup(const std::vector<std::string>& titles) {
    using enum NRUKRadioButton::SelectionState;
    // One cell shared by the whole group, kept alive by the copies of `choose` in the buttons. The
    // reference inside is weak, as a strong one would let the buttons keep each other alive
    // through their own action blocks.
    const auto chosen = std::make_shared<Weak<NRUKRadioButton>>();
    const auto choose = [chosen](NRUKStatefulView& sender) {
        // Stores the new choice and gets the former one in a single step. On the first call there
        // is none, so nothing is switched off. Choosing the same button again switches it off and
        // then on, so it ends up on.
        if (const Ref previous = std::exchange(*chosen, as<NRUKRadioButton>(&sender)).lock())
            previous->setSelectionState(off);
        chosen->lock()->setSelectionState(on);
    };
    Views choices;
    for (const std::string& title : titles) {
        const auto radio = make<NRUKRadioButton>();
        radio->setAccessibilityLabel(title);
        radio->setActionBlock(choose);
        // True just for the first title, since each pass adds a choice below. Going through
        // `choose` also records the button, so the next click knows which one to switch off.
        if (choices.empty())
            choose(*radio);
        choices.push_back(row({radio, titleOf(*radio, title, choose)}, 0));
    }
    return row(choices, 2 * gap);
}

View radioButtons() {
    using enum NRUKRadioButton::SelectionState;
    const Cases<NRUKRadioButton::SelectionState> selections{{"Off", off}, {"On", on}};
    const auto inState = [](NRUKRadioButton::SelectionState selection, State state) {
        auto radio = posed<NRUKRadioButton>(state);
        radio->setSelectionState(selection);
        return radio;
    };
    // The table holds posed samples that are independent of each other, while the group under it
    // is live and keeps one choice.
    return column({card(matrix(selections, states(), inState)), card(radioGroup({"Daily", "Weekly", "Monthly"}))});
}

}  // namespace

View switchSections();

View buttonsPage() {
    // The last entry is itself a list of sections. A stack otherwise keeps to its own size, so
    // `fullWidth` lets it span the page like the cards above it.
    return sections({
        section("Text buttons", "A style gives the look, and a size the height and the font.", textButtons()),
        section("Image buttons", "A vector image takes the colours of the style.", imageButtons()),
        section("Content and activity", "A button holds any views, and they follow its look and its state.",
                mixedContent()),
        section("Tiles", "Their shadows rise under the pointer.",
                card(matrix(tileStyles(), states(), tile), NRUKThemeColorBase::background)),
        section("Check boxes", "", checkBoxes()),
        section("Radio buttons", "The host decides which one of a group is on.", radioButtons()),
        fullWidth(switchSections()),
    });
}

}  // namespace Gallery
