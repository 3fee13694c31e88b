/*
 * Builds the gallery page about asking the user something: a live sheet, a still copy of the same
 * sheet, and the desktop's file chooser. One builder makes the sheet's view for both the live and
 * the still case, and differs only in the callback that takes the answer. Each opener pairs a
 * button with a text field, and the answer comes back to that field as a sentence.
 */
#include "NuvriUIKit/buttons/NRUKTextButton.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/indicators/NRUKStatusView.h"
#include "NuvriUIKit/menus/sheets/NRUKBlockingOpenPanel.h"
#include "NuvriUIKit/menus/sheets/NRUKGenericSheetView.h"
#include "NuvriUIKit/menus/sheets/NRUKNSViewController+Sheets.h"
#include "examples/gallery/Kit.h"
#include "platform/controls/NSStackView.h"
#include "platform/graphics/NSShadow.h"

namespace Gallery {
namespace {

using Style = NRUKComponentType::Control::Style;

// The button passes itself to its action, which no caller here needs, so the wrapper drops it and
// keeps its own copy of the action.
Ref<NRUKTextButton> button(std::string title, Style style, Callback<void()> action) {
    return make<NRUKTextButton>(NRUKTextButton::Titled{
        .title = std::move(title), .style = style, .action = [action](NRUKStackButton&) { action(); }});
}

// The sheet already owns its title and subtitle fields, so they can't be swapped for a label from
// text(). A label is made only to read the font and colour of the style from it, and is then let
// go.
void copyText(NSTextField& field, std::string_view string, TextStyle style) {
    const auto model = text(string, style);
    field.setStringValue(string);
    field.setFont(model->font());
    field.setTextColor(model->textColor());
    field.setAlignment(NSTextAlignment::center);
}

Ref<NRUKGenericSheetView> question(const Callback<void(NSModalResponse)>& answer) {
    auto sheet = make<NRUKGenericSheetView>(NRUKGenericSheetViewSettings{
        .sheetWidth = 400,
        .emplacementViewSettings = {{.size = {48, 48}, .insets = {.top = 32}}},
        .titleSettings = {{.top = 16, .left = 32, .right = 32}},
        .subtitleSettings = {{.top = 8, .left = 32, .right = 32}},
        .buttonsSettings = {.top = 24, .bottom = 32},
    });
    sheet->layer().setCornerRadius(12);
    sheet->emplace(make<NRUKStatusView>(NRUKStatusView::State::warning));
    copyText(sheet->sheetTitle(), "Discard the draft?", TextStyle::heading);
    copyText(sheet->sheetSubtitle(), "Everything that you have written since it was last saved will be lost.",
             TextStyle::body);
    // Each button reports one fixed response: Keep gives NSModalResponseCancel and Discard gives
    // NSModalResponseOK. ask() tells the outcomes apart by these values.
    sheet->buttonStack().addArrangedSubview(
        button("Keep", Style::secondary, [answer] { answer(NSModalResponseCancel); }));
    sheet->buttonStack().addArrangedSubview(
        button("Discard", Style::critical, [answer] { answer(NSModalResponseOK); }));
    return sheet;
}

class QuestionSheet final : public NRUKSheetBase {
    // The controller holds the view, the view holds the buttons, and they hold this callback. A
    // callback that owned the controller would close that ring and keep all of it alive.
    void loadView() override { setView(question(weakly(this, &QuestionSheet::finish))); }

    // Does nothing once there is no presenter, as there is then nothing to dismiss from.
    void finish(NSModalResponse response) {
        if (NSViewController* presenter = presentingViewCon())
            dismissTransparentSheet(*presenter, *this, response);
    }
};

// The sheet is presented by the window's content view controller. Without a window or such a
// controller it returns early and leaves the field's text as it was.
void ask(NSTextField& outcome) {
    if (!outcome.window() || !outcome.window()->contentViewController())
        return;
    presentViewControllerAsTransparentSheet(
        *outcome.window()->contentViewController(), make<QuestionSheet>(),
        weakly(&outcome, [](NSTextField& field, NSModalResponse response) {
            // Whatever is not OK counts as kept, so a cancelled sheet needs no case of its own.
            field.setStringValue(response == NSModalResponseOK ? "The draft was discarded." : "The draft was kept.");
        }));
}

void chooseFile(NSTextField& outcome) {
    const auto panel = make<NRUKBlockingOpenPanel>();
    panel->setTitle("Choose a file");
    // The call blocks until the panel is answered, so the result can be read on the next line. The
    // first URL is read only after OK, since a cancelled panel need not have one.
    const bool chosen = panel->runModal() == NSModalResponseOK;
    outcome.setStringValue(chosen ? panel->urls().front().path() : "Nothing was chosen.");
}

View opener(std::string title, void (*open)(NSTextField& outcome)) {
    // The field is made before the button, whose action is bound to it, though it stands after the
    // button in the row.
    const auto outcome = text("The answer shows here.", TextStyle::caption);
    return row({button(std::move(title), Style::primary, weakly(outcome.get(), open)), outcome});
}

View preview() {
    const auto sheet = question(nullptr);
    sheet->setShadow(NSShadow{{0, -3}, 8, NSColor::black()->withAlphaComponent(0.25)});
    return sheet;
}

}  // namespace

View sheetsPage() {
    return sections({
        section("Sheet", "It holds its window until it is answered. Escape cancels it.", card(opener("Ask", ask))),
        section("Generic sheet view", "A picture, a title, a subtitle and a row of buttons.",
                card(preview(), NRUKThemeColorBase::background)),
        section("Open panel", "The desktop's own file chooser. The application cannot quit while it is open.",
                card(opener("Choose a file", chooseFile))),
    });
}

}  // namespace Gallery
