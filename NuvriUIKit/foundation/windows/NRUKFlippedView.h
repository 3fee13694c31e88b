#pragma once

#include "platform/views/NSView.h"

namespace NuvriUIKit {

/// A plain view in which y grows downwards, so that as a scroll view's document it starts at the top.
class NRUKFlippedView : public NSView {
public:
    explicit NRUKFlippedView(CGRect frame = {}) : NSView(frame) {}

    bool isFlipped() const override { return true; }
};

}  // namespace NuvriUIKit
