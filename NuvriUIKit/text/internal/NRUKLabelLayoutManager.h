#pragma once

#include "NuvriUIKit/text/NRUKUnderlineDrawer.h"
#include "platform/text/NSLayoutManager.h"

namespace NuvriUIKit {

/// A label's layout manager, which comes with its storage and its container and hands underlines to their drawers.
class NRUKLabelLayoutManager final : public NSLayoutManager {
public:
    NRUKLabelLayoutManager();

    /// Made on first use. From then on the shared drawers are not asked, even for styles that these lack.
    NRUKUnderlineDrawerManager& underlineDrawerManager();

    void drawUnderline(const Underline& underline) override;

private:
    Ref<NRUKUnderlineDrawerManager> underlineDrawerManager_;
};

}  // namespace NuvriUIKit
