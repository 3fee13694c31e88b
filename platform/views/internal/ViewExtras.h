#pragma once

#include "platform/core/SmallBlocks.h"
#include "platform/graphics/NSShadow.h"
#include "platform/views/NSView.h"
#include "platform/views/internal/SubviewIndex.h"

#include <memory>

namespace NuvriUIKit {

class FrameAnimation;

/// What most views never have, made on first use.
struct NSView::Extras {
    /// Each control that tracks the pointer has them, so they come from small blocks as the views do.
    static void* operator new(std::size_t size) { return SmallBlocks::take(size); }
    static void operator delete(void* extras, std::size_t size) noexcept { SmallBlocks::give(extras, size); }

    struct AnimatedProperty {
        std::string key;
        Ref<CABasicAnimation> animation{};
        Ref<FrameAnimation> running{};
        bool isBeingStepped = false;
    };

    /// Where the view was when its tracking areas were last updated.
    struct Place {
        CGRect inWindow;
        CGRect visible;

        bool operator==(const Place&) const = default;
    };

    /// What fewer views still have than tracking areas, made on first use as well.
    struct Rare {
        std::string identifier;
        Weak<NSViewController> controller;
        std::optional<NSShadow> shadow;
        std::vector<AnimatedProperty> animatedProperties;
        /// Made for a view with many subviews once hit tests come often.
        std::unique_ptr<SubviewIndex> subviewIndex;
    };

    AnimatedProperty* find(std::string_view key);
    AnimatedProperty& animatedProperty(std::string_view key);

    Rare& rare();

    /// The rare extras of a view, if it has them.
    static const Rare* rareOf(const std::unique_ptr<Extras>& extras) {
        return extras ? extras->rareOnes.get() : nullptr;
    }

    std::vector<Ref<NSTrackingArea>, SmallBlockAllocator<Ref<NSTrackingArea>>> trackingAreas;
    std::optional<Place> trackedPlace;
    std::unique_ptr<Rare> rareOnes;
};

}  // namespace NuvriUIKit
