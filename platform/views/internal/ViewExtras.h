#pragma once

#include "platform/graphics/NSShadow.h"
#include "platform/views/NSView.h"
#include "platform/views/internal/SubviewIndex.h"

#include <memory>

namespace NuvriUIKit {

class FrameAnimation;

/// What most views never have, made on first use.
struct NSView::Extras {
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

    AnimatedProperty* find(std::string_view key);
    AnimatedProperty& animatedProperty(std::string_view key);

    std::string identifier;
    Weak<NSViewController> controller;
    std::optional<NSShadow> shadow;
    std::vector<Ref<NSTrackingArea>> trackingAreas;
    std::optional<Place> trackedPlace;
    std::vector<AnimatedProperty> animatedProperties;
    std::unique_ptr<SubviewIndex> subviewIndex;
};

}  // namespace NuvriUIKit
