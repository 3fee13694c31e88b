/*
 * Makes a controller's view the first time it is asked for, from an interface file or as a plain
 * view, and keeps that view's link back to its controller in step. Children are held by strong
 * references and refer to their parent weakly, so a tree of controllers forms no ownership cycle.
 */
#include "platform/views/NSViewController.h"

#include "platform/core/FatalError.h"
#include "platform/core/NSClass.h"
#include "platform/views/NSNib.h"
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
        // The view is set by now, so an override of `viewDidLoad` can call `view()` without
        // starting a second load.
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
    const auto name = nibName();
    if (!name)
        return setView(make<NSView>());

    const Bundle bundle = nibBundle().value_or(Bundle::main());
    const std::string subject = plainClassName(typeid(*this)) + " (" + *name + " in " + bundle.resourcePath() + ")";
    const auto nib = NSNib::named(*name, bundle);
    const auto objects = nib ? nib->instantiate(this) : std::nullopt;
    if (!objects)
        fatalError("Can't load nib for class " + subject);
    for (const auto& object : *objects)
        if (auto* view = as<NSView>(object))
            return setView(view);
    fatalError("No view found in nib for class " + subject);
}

void NSViewController::addChild(Ref<NSViewController> child) {
    // A child that is added to the same parent again moves to the end of the list.
    child->removeFromParent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void NSViewController::removeFromParent() {
    // The parent's list may hold the last reference, so this one keeps the controller alive past
    // the erase.
    const Ref keep = this;
    if (NSViewController* parent = std::exchange(parent_, nullptr).get())
        std::erase(parent->children_, keep);
}

NSResponder* NSViewController::nextResponder() const {
    return view_ ? view_->enclosingResponder() : nullptr;
}

}  // namespace NuvriUIKit
