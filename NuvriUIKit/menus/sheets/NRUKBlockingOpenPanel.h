#pragma once

#include "platform/controls/NSOpenPanel.h"

namespace NuvriUIKit {

/// An open panel that keeps the application from terminating while it runs, whatever it is told.
class NRUKBlockingOpenPanel : public NSOpenPanel {
public:
    using NSOpenPanel::NSOpenPanel;

    bool preventsApplicationTerminationWhenModal() const override { return true; }
    void setPreventsApplicationTerminationWhenModal(bool) override {
        NSOpenPanel::setPreventsApplicationTerminationWhenModal(true);
    }
};

}  // namespace NuvriUIKit
