/*
 * Opens the desktop, installs the brand, shows a window with one large Save button and hands
 * control to the application's run loop. The desktop comes first, because without a display the
 * program ends with status 1 before it makes a view.
 */
#include "Brand.h"
#include "NuvriUIKit/NuvriUIKit.h"
#include "platform/desktop/Desktop.h"

#include <cstdio>

using namespace NuvriUIKit;
using Control = NRUKComponentType::Control;

int main() {
    const auto desktop = Desktop::open();
    if (!desktop) {
        std::fputs("hello: there is no display\n", stderr);
        return 1;
    }
    Brand::install();

    const auto save = make<NRUKTextButton>(NRUKTextButton::Titled{
        .title = "Save",
        .style = Control::Style::primary,
        .size = Control::Size::large,
        .accessibilityId = "btn.save",
        .action =
            [](NRUKStackButton& button) {
                // The title follows the state just flipped: an idle button turns busy and reads
                // "Saving", a busy one goes back to "Save".
                button.setBusy(!button.busy());
                button.setTitle(button.busy() ? "Saving" : "Save");
            },
    });
    save->style().apply({.corner = NRUKCornerSettings::round()});

    const auto window = make<NRUKWindow>();
    window->setTitle("Hello");
    window->setBackgroundColor(nruk::background());
    emplaceContentView(*window->contentView(), save, {.padding = 48});
    window->center();
    window->makeKeyAndOrderFront();
    NSApplication::shared().run();
}
