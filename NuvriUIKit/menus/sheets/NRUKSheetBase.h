#pragma once

#include "NuvriUIKit/foundation/windows/NRUKWindow.h"
#include "platform/core/NSClass.h"
#include "platform/views/NSViewController.h"

namespace NuvriUIKit {

/// The window of a sheet: it can always become key, and Escape ends the sheet.
class NRUKSheetWindowBase : public NRUKPanel {
public:
    using NRUKPanel::NRUKPanel;

    bool canBecomeKeyWindow() const override { return true; }

    /// Leaves the decision to a content controller that is an `NRUKSheetBase`.
    void cancelOperation() override;
};

using NRUKSheetWindowClass = Class<NRUKSheetWindowBase, CGRect, NSWindow::StyleMask>;

/// A view controller that knows who presented it as a sheet, and in what kind of window it wants to be.
class NRUKSheetBaseProtocol {
public:
    virtual ~NRUKSheetBaseProtocol() = default;

    virtual NSViewController* presentingViewCon() const = 0;
    virtual void setPresentingViewCon(NSViewController* presenter) = 0;
    virtual NRUKSheetWindowClass windowClass() const = 0;
    virtual NSView& view() = 0;
};

/// A ready-made sheet controller, which Escape ends with `NSModalResponseCancel` if it has a presenter.
class NRUKSheetBase : public NSViewController, public NRUKSheetBaseProtocol {
public:
    using NSViewController::NSViewController;

    /// Held weakly.
    NSViewController* presentingViewCon() const override { return presentingViewCon_.get(); }
    void setPresentingViewCon(NSViewController* presenter) override { presentingViewCon_ = presenter; }

    NRUKSheetWindowClass windowClass() const override { return NRUKSheetWindowClass::of<NRUKSheetWindowBase>(); }
    NSView& view() override { return NSViewController::view(); }

    void cancelOperation() override;

private:
    Weak<NSViewController> presentingViewCon_;
};

}  // namespace NuvriUIKit
