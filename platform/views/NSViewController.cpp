#include "platform/views/NSViewController.h"

#include "platform/views/NSView.h"

namespace NuvriUIKit {

NSViewController::NSViewController(std::optional<std::string> nibName, std::optional<Bundle> bundle)
    : nibName_(std::move(nibName)), nibBundle_(std::move(bundle)) {}

NSViewController::~NSViewController() = default;

NSView& NSViewController::view() {
    if (!view_) {
        loadView();
        if (!view_)
            setView(make<NSView>());
        viewDidLoad();
    }
    return *view_;
}

void NSViewController::setView(Ref<NSView> view) {
    if (view_)
        view_->setController(nullptr);
    view_ = std::move(view);
    if (view_)
        view_->setController(this);
}

void NSViewController::loadView() {
    setView(make<NSView>());
}

void NSViewController::addChild(Ref<NSViewController> child) {
    child->removeFromParent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void NSViewController::removeFromParent() {
    const Ref keep = this;
    if (NSViewController* parent = std::exchange(parent_, nullptr).get())
        std::erase(parent->children_, keep);
}

NSResponder* NSViewController::nextResponder() const {
    return view_ ? view_->enclosingResponder() : nullptr;
}

}  // namespace NuvriUIKit
