#pragma once

namespace NuvriUIKit {

class NSView;

/// One view's share of the layout engine.
class ViewLayout {
public:
    explicit ViewLayout(NSView&) {}
};

}  // namespace NuvriUIKit
