#include "platform/views/NSView.h"

namespace NuvriUIKit {

NSLayoutConstraint::NSLayoutConstraint(const Terms&) {}
void NSLayoutConstraint::activate(const NSLayoutConstraints&) {}
std::string NSLayoutConstraint::description() const {
    return {};
}
void NSView::setTranslatesAutoresizingMaskIntoConstraints(bool) {}
void NSView::invalidateIntrinsicContentSize() {}

CGSize NSView::fittingSize() {
    return frame_.size;
}

NSLayoutConstraints NSView::conflictingConstraints() {
    return {};
}

void NSView::layoutDidJoinSuperview() {}
void NSView::layoutWillLeaveSuperview() {}
void NSView::layoutDidChangeFrame(const CGRect&) {}
void NSView::layoutDidChangeEnvironment() {}

void NSView::layOutAsContent(CGSize size) {
    setFrame({{}, size});
}

std::pair<CGSize, CGSize> NSView::contentSizeRange() {
    return {{}, {1e6, 1e6}};
}

}  // namespace NuvriUIKit
