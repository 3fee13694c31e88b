#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "platform/controls/NSStackView.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

void removeFromSuperviews(const std::vector<Ref<NSView>>& views) {
    for (const auto& view : std::vector(views))
        view->removeFromSuperview();
}

// The caller's reference may be an element of the very list of subviews that changes here.
NSView& addContent(NSView& view, Ref<NSView> content, bool removeCurrent) {
    if (removeCurrent)
        removeFromSuperviews(view.subviews());
    addAutolayoutSubviews(view, {content});
    return *content;
}

}  // namespace

void addExactConstraints(NSView& view, const NRUKExactSize& size) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    if (size.height)
        view.addConstraint(view.heightAnchor().constraintEqualToConstant(*size.height));
    if (size.width)
        view.addConstraint(view.widthAnchor().constraintEqualToConstant(*size.width));
}

void addAutolayoutSubviews(NSView& view, const std::vector<Ref<NSView>>& subviews) {
    for (const auto& subview : std::vector(subviews)) {
        subview->setTranslatesAutoresizingMaskIntoConstraints(false);
        view.addSubview(subview);
    }
}

void removeSubviews(NSView& view) {
    const auto* stack = as<NSStackView>(&view);
    removeFromSuperviews(stack ? stack->views() : view.subviews());
}

void embedView(NSView& view, NSView& subview, const NSEdgeInsets& insets) {
    view.addConstraints({
        subview.leadingAnchor().constraintEqualTo(view.leadingAnchor(), insets.left),
        subview.trailingAnchor().constraintEqualTo(view.trailingAnchor(), -insets.right),
        subview.topAnchor().constraintEqualTo(view.topAnchor(), insets.top),
        subview.bottomAnchor().constraintEqualTo(view.bottomAnchor(), -insets.bottom),
    });
}

void emplaceContentView(NSView& view, const Ref<NSView>& content, const NRUKEmplacement& emplacement) {
    const auto& [removeCurrent, padding, insets] = emplacement;
    embedView(view, addContent(view, content, removeCurrent),
              {insets.top + padding, insets.left + padding, insets.bottom + padding, insets.right + padding});
}

void emplaceContentViewPinningAnchors(NSView& view, const Ref<NSView>& content,
                                      const std::vector<NSLayoutAttribute>& anchors, bool removeCurrent) {
    NSView& subview = addContent(view, content, removeCurrent);
    for (const NSLayoutAttribute anchor : anchors)
        view.addConstraint(make<NSLayoutConstraint>(
            NSLayoutConstraint::Terms{.item = &subview, .attribute = anchor, .toItem = &view, .toAttribute = anchor}));
}

void emplaceVerticallyCentered(NSView& view, const Ref<NSView>& content, bool removeCurrent) {
    using enum NSLayoutAttribute;
    emplaceContentViewPinningAnchors(view, content, {leading, trailing, centerY}, removeCurrent);
}

Ref<NSLayoutConstraint> findConstantConstraint(const NSView& view, const NSLayoutConstraints& constraints,
                                               NSLayoutAttribute attribute, NSLayoutRelation relation) {
    const auto found = std::ranges::find_if(constraints, [&](const Ref<NSLayoutConstraint>& constraint) {
        return constraint->firstItem() == &view && constraint->firstAttribute() == attribute &&
               constraint->relation() == relation && !constraint->secondItem() &&
               constraint->secondAttribute() == NSLayoutAttribute::notAnAttribute;
    });
    return found == constraints.end() ? nullptr : *found;
}

void setConstantConstraint(NSView& view, NSLayoutAttribute attribute, NSLayoutRelation relation,
                           std::optional<CGFloat> constant) {
    const auto constraint = findConstantConstraint(view, view.constraints(), attribute, relation);
    if (constraint && constant)
        constraint->setConstant(*constant);
    else if (constraint)
        view.removeConstraint(*constraint);
    else if (constant)
        view.addConstraint(make<NSLayoutConstraint>(NSLayoutConstraint::Terms{
            .item = &view, .attribute = attribute, .relation = relation, .constant = *constant}));
}

Ref<NSLayoutConstraint> withPriority(Ref<NSLayoutConstraint> constraint, NSLayoutPriority priority) {
    constraint->setPriority(priority);
    return constraint;
}

}  // namespace NuvriUIKit
