#pragma once

#include "NuvriUIKit/menus/sheets/NRUKSheetBase.h"

namespace NuvriUIKit {

using NRUKWindowClass = Class<NSWindow, CGRect, NSWindow::StyleMask>;
using NRUKSheetCompletion = Callback<void(NSModalResponse)>;

// A sheet's window is borderless, transparent and shadowed: the content draws its own background and corners. Each of
// these does nothing when a view that it needs is in no window.

/// Shows a view controller as a sheet on the presenter's window, and tells it who presented it. The presenter is a
/// controller whose view is in a window, such as the window's content view controller. A window that was given a
/// content view alone has no such controller; if the presenter's view is in no window, nothing shows and nothing says
/// so.
void presentViewControllerAsTransparentSheet(NSViewController& presenter, const Ref<NRUKSheetBaseProtocol>& sheet,
                                             NRUKSheetCompletion completionHandler = {});

/// Ends that sheet, which then has no presenter.
void dismissTransparentSheet(NSViewController& presenter, NRUKSheetBaseProtocol& sheet, NSModalResponse returnCode);

/// Shows any view controller as a sheet, in a window of the given class.
void nrukPresentAsSheet(NSViewController& presenter, const Ref<NSViewController>& sheet,
                        const NRUKWindowClass& windowClass, NRUKSheetCompletion completionHandler = {});

/// Ends the sheet in which the controller's view is shown, if it is one.
void nrukDismissSelfAsSheet(NSViewController& sheet, NSModalResponse returnCode);

}  // namespace NuvriUIKit
