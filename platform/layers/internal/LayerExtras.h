#pragma once

#include "platform/layers/CALayer.h"
#include "platform/layers/FrameAnimation.h"

#include <map>

namespace NuvriUIKit {

class Compositor;

/// The box that a layer fills and rounds. Few layers set any of it, so it is kept aside, in a small block, as the
/// layers themselves are.
struct CALayer::Surface {
    static void* operator new(std::size_t size) { return SmallBlocks::take(size); }
    static void operator delete(void* surface, std::size_t size) noexcept { SmallBlocks::give(surface, size); }

    std::optional<CGColor> backgroundColor;
    CGFloat cornerRadius = 0;
    CACornerMask maskedCorners{std::uint8_t{15}};
};

/// The properties that most layers leave at their defaults.
struct CALayer::Rare {
    CGPoint anchorPoint{0.5, 0.5};
    CATransform3D transform;
    std::optional<CGColor> shadowColor = CGColor::black();
    CGSize shadowOffset{0, -3};
    CGFloat shadowRadius = 3;
    float shadowOpacity = 0;
    CGFloat rasterizationScale = 1;
    CGFloat borderWidth = 0;
    std::optional<CGColor> borderColor = CGColor::black();
};

/// All that a layer makes only once it needs it.
struct CALayer::Extras {
    struct Animation {
        std::string key;
        std::string keyPath;
        CAValue from;
        CAValue to;
        Ref<FrameAnimation> frames;
        CGFloat progress = 0;
    };

    Rare rare;
    Ref<CALayer> mask;
    std::map<std::string, CAValue, std::less<>> customValues;
    std::vector<Animation> animations;

    /// Made when it is asked for, and dropped at every change.
    Ref<CALayer> presentation;

    /// The box around what the sublayers that left since the last frame had painted.
    CGRect vacated;

    /// Set on a root layer only.
    Compositor* compositor = nullptr;
};

/// Visits the mask, then the sublayers. `visit` must leave the tree as it is.
template <class Visit> void CALayer::forEachChild(Visit visit) const {
    if (CALayer* child = mask())
        visit(*child);
    for (const auto& child : sublayers_)
        visit(*child);
}

/// Visits the listed children that `isMarked`, in the order of `forEachChild`. `visit` must leave the list as it is.
/// Where many of the children are marked, a glance at each costs less than putting the marked ones in order.
template <class IsMarked, class Visit> void CALayer::forEachMarkedChild(IsMarked isMarked, Visit visit) {
    CALayer* only = nullptr;
    std::size_t count = 0;
    forEachLinked(&CALayer::marks_, *this, [&](CALayer& child) {
        if (isMarked(child)) {
            only = &child;
            ++count;
        }
    });
    if (count <= 1) {
        if (only)
            visit(*only);
        return;
    }
    if (count * 4 >= sublayers_.size()) {
        forEachChild([&](CALayer& child) {
            if (isMarked(child))
                visit(child);
        });
        return;
    }
    std::vector<CALayer*> marked;
    marked.reserve(count);
    forEachLinked(&CALayer::marks_, *this, [&](CALayer& child) {
        if (isMarked(child))
            marked.push_back(&child);
    });
    sortByPlace(marked);
    for (CALayer* child : marked)
        visit(*child);
}

}  // namespace NuvriUIKit
