#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/OptionSet.h"
#include "platform/graphics/Geometry.h"

namespace NuvriUIKit {

/// A rectangle of a view in which the view is told about the pointer, even where a sibling covers it. An area that
/// replaces another under the pointer carries on from it, without a second `mouseEntered`.
class NSTrackingArea final : public NSObject {
public:
    enum class Option : std::uint16_t {
        mouseEnteredAndExited = 0x1,
        mouseMoved = 0x2,
        activeInKeyWindow = 0x20,
        activeInActiveApp = 0x40,
        activeAlways = 0x80,
        /// The area is whatever shows of the view, and its rectangle is not used.
        inVisibleRect = 0x200,
        enabledDuringMouseDrag = 0x400,
    };
    using Options = OptionSet<Option>;

    NSTrackingArea(CGRect rect, Options options) : options_(options), rect_(rect) {}

    CGRect rect() const { return rect_; }
    Options options() const { return options_; }

private:
    /// First, so that it fills the room left after the object's reference count.
    Options options_;
    CGRect rect_;
};

}  // namespace NuvriUIKit
