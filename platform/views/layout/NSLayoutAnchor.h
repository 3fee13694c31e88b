/*
 * Turns pairs of view attributes into inactive NSLayoutConstraint objects. The public methods
 * differ only in the relation, multiplier and constant they pass on, and they all end in the one
 * protected `constraint` method, which fills in the terms. The anchor's own view becomes the first
 * item and the other anchor's view the second. Passing the derived class as the template parameter
 * lets the compiler reject a relation between anchors of different kinds.
 */
#pragma once

#include "platform/views/layout/NSLayoutConstraint.h"

namespace NuvriUIKit {

/// One attribute of a view, from which to make constraints: `a.leadingAnchor().constraintEqualTo(b.leadingAnchor(),
/// 8)`. Only anchors of the same kind can be related. The constraints are not yet active.
template <class Anchor> class NSLayoutAnchor {
public:
    // The anchor keeps a plain pointer to the view, so it must not be used after the view is gone.
    NSLayoutAnchor(NSView& item, NSLayoutAttribute attribute) : item_(&item), attribute_(attribute) {}

    // The constant is added to the other anchor's side: with the other at 20 and a constant of 8,
    // this one comes to 28. To lie before the other anchor, pass a negative constant.
    Ref<NSLayoutConstraint> constraintEqualTo(const Anchor& other, CGFloat constant = 0) const {
        return constraint(NSLayoutRelation::equal, &other, 1, constant);
    }
    Ref<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const Anchor& other, CGFloat constant = 0) const {
        return constraint(NSLayoutRelation::greaterThanOrEqual, &other, 1, constant);
    }
    Ref<NSLayoutConstraint> constraintLessThanOrEqualTo(const Anchor& other, CGFloat constant = 0) const {
        return constraint(NSLayoutRelation::lessThanOrEqual, &other, 1, constant);
    }

protected:
    // Without another anchor the second item is null and its attribute `notAnAttribute`, which
    // leaves the constant alone on the right-hand side.
    Ref<NSLayoutConstraint> constraint(NSLayoutRelation relation, const NSLayoutAnchor* other, CGFloat multiplier,
                                       CGFloat constant) const {
        return make<NSLayoutConstraint>(NSLayoutConstraint::Terms{
            .item = item_,
            .attribute = attribute_,
            .relation = relation,
            .toItem = other ? other->item_ : nullptr,
            .toAttribute = other ? other->attribute_ : NSLayoutAttribute::notAnAttribute,
            .multiplier = multiplier,
            .constant = constant,
        });
    }

private:
    NSView* item_;
    NSLayoutAttribute attribute_;
};

// Adds nothing but a distinct type, so that a horizontal position cannot be passed where a
// vertical one is expected.
class NSLayoutXAxisAnchor final : public NSLayoutAnchor<NSLayoutXAxisAnchor> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
};

class NSLayoutYAxisAnchor final : public NSLayoutAnchor<NSLayoutYAxisAnchor> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
};

/// A width or a height, which can also be related to a constant or to a multiple of another dimension.
class NSLayoutDimension final : public NSLayoutAnchor<NSLayoutDimension> {
public:
    // Either member may be left out: `{.multiplier = 0.5}` adds no constant, and `{.constant = 8}`
    // does not scale.
    struct Scaled {
        CGFloat multiplier = 1;
        CGFloat constant{};
    };

    using NSLayoutAnchor::constraintEqualTo;
    using NSLayoutAnchor::NSLayoutAnchor;

    /// `a.widthAnchor().constraintEqualTo(b.heightAnchor(), {.multiplier = 0.5})`
    Ref<NSLayoutConstraint> constraintEqualTo(const NSLayoutDimension& other, Scaled scaled) const {
        // The factor applies before the constant: for another dimension of 200, a multiplier of
        // 0.5 and a constant of 8 ask for 108.
        return constraint(NSLayoutRelation::equal, &other, scaled.multiplier, scaled.constant);
    }

    Ref<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const {
        return constraint(NSLayoutRelation::equal, nullptr, 1, constant);
    }
    Ref<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(CGFloat constant) const {
        return constraint(NSLayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
    }
    Ref<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const {
        return constraint(NSLayoutRelation::lessThanOrEqual, nullptr, 1, constant);
    }
};

}  // namespace NuvriUIKit
