/*
 * Lets Escape end a sheet: the window passes it to an `NRUKSheetBase` content controller, which
 * ends the sheet through its presenter, and otherwise ends the sheet itself.
 */
#include "NuvriUIKit/menus/sheets/NRUKSheetBase.h"

#include "NuvriUIKit/menus/sheets/NRUKNSViewController+Sheets.h"

namespace NuvriUIKit {

void NRUKSheetWindowBase::cancelOperation() {
    if (const Ref controller = as<NRUKSheetBase>(contentViewController()))
        controller->cancelOperation();
    else if (NSWindow* parent = sheetParent())
        parent->endSheet(*this);
}

void NRUKSheetBase::cancelOperation() {
    // Without a presenter, nothing happens.
    if (NSViewController* presenter = presentingViewCon())
        dismissTransparentSheet(*presenter, *this, NSModalResponseCancel);
}

}  // namespace NuvriUIKit
