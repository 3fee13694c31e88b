/*
 * Shows view controllers as sheets on the window of the presenter's view, and ends them again. One
 * pair of functions also maintains the sheet's link to its presenter, through which an
 * `NRUKSheetBase` can later end itself; the other pair takes any controller and keeps no link.
 * Both build their windows in the same way.
 */
#include "NuvriUIKit/menus/sheets/NRUKNSViewController+Sheets.h"
#include "platform/graphics/NSColor.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {
namespace {

// The window is made with an empty rectangle and takes its size from the content controller's
// view.
template <class WindowClass> Ref<NSWindow> makeSheetWindow(const WindowClass& windowClass, NSViewController* content) {
    Ref<NSWindow> window = windowClass.make({}, NSWindow::borderless);
    window->setOpaque(false);
    window->setBackgroundColor(NSColor::clear());
    window->setHasShadow(true);
    window->setContentViewController(content);
    return window;
}

}  // namespace

void presentViewControllerAsTransparentSheet(NSViewController& presenter, const Ref<NRUKSheetBaseProtocol>& sheet,
                                             NRUKSheetCompletion completionHandler) {
    const Ref parent = presenter.view().window();
    // The protocol does not itself derive from `NSViewController`, so an object that implements
    // only the protocol is turned away here.
    auto* controller = as<NSViewController>(sheet);
    if (!parent || !controller)
        return;
    const Ref window = makeSheetWindow(sheet->windowClass(), controller);
    // The presenter is set before the sheet begins, so that the content can already find it when
    // it appears.
    sheet->setPresentingViewCon(&presenter);
    parent->beginSheet(window, std::move(completionHandler));
}

void dismissTransparentSheet(NSViewController& presenter, NRUKSheetBaseProtocol& sheet, NSModalResponse returnCode) {
    // Ending the sheet can run the completion handler, which may drop the last other reference to
    // the controller or a window. These references keep all three alive for the check below.
    const Ref keep = &sheet;
    const Ref parent = presenter.view().window();
    const Ref window = sheet.view().window();
    if (!parent || !window)
        return;
    parent->endSheet(*window, returnCode);

    // The completion handler may have presented the same controller again, in a new window.
    if (const NSWindow* current = sheet.view().window(); !current || window == current)
        sheet.setPresentingViewCon(nullptr);
}

void nrukPresentAsSheet(NSViewController& presenter, const Ref<NSViewController>& sheet,
                        const NRUKWindowClass& windowClass, NRUKSheetCompletion completionHandler) {
    if (const Ref parent = presenter.view().window(); parent && sheet)
        parent->beginSheet(makeSheetWindow(windowClass, sheet.get()), std::move(completionHandler));
}

void nrukDismissSelfAsSheet(NSViewController& sheet, NSModalResponse returnCode) {
    // The window knows its own sheet parent, so no presenter is needed.
    if (NSWindow* window = sheet.view().window(); window && window->sheetParent())
        window->sheetParent()->endSheet(*window, returnCode);
}

}  // namespace NuvriUIKit
