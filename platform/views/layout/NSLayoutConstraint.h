#pragma once

#include "platform/core/NSObject.h"
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

class NSView;
enum class Quantity : std::uint32_t;

/// The values of the vertical attributes grow downwards, in flipped and unflipped views alike. Leading and trailing,
/// and the constant of a constraint that names one of them, are mirrored in right-to-left layout.
enum class NSLayoutAttribute : std::uint8_t {
    notAnAttribute,
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY,
    lastBaseline,
    firstBaseline,
};

/// The name of the case, for a message.
std::string description(NSLayoutAttribute attribute);

enum class NSLayoutRelation : std::int8_t { lessThanOrEqual = -1, equal, greaterThanOrEqual };

enum class NSUserInterfaceLayoutOrientation : std::uint8_t { horizontal, vertical };
using NSLayoutOrientation = NSUserInterfaceLayoutOrientation;

/// From 1 to 1000. Priorities are strict: one constraint at 751 outweighs any number at 750.
using NSLayoutPriority = float;

namespace NSLayoutPriorities {
inline constexpr NSLayoutPriority required = 1000;
inline constexpr NSLayoutPriority defaultHigh = 750;
/// How firmly a window keeps the size it has.
inline constexpr NSLayoutPriority windowSizeStayPut = 500;
inline constexpr NSLayoutPriority defaultLow = 250;
/// How firmly a view is pressed towards no size while its fitting size is worked out.
inline constexpr NSLayoutPriority fittingSizeCompression = 50;

constexpr NSLayoutPriority clamped(NSLayoutPriority priority) {
    return priority >= 1 ? std::min(priority, required) : 1;
}
}  // namespace NSLayoutPriorities

class NSLayoutConstraint;
using NSLayoutConstraints = std::vector<Ref<NSLayoutConstraint>>;

/// `item.attribute  relation  multiplier × toItem.toAttribute + constant`, usually made from anchors. The items are
/// held weakly. While the constraint is active it belongs to a view that contains both, and it is deactivated when one
/// of them leaves that view.
class NSLayoutConstraint final : public NSObject {
public:
    struct Terms {
        NSView* item{};
        NSLayoutAttribute attribute{};
        NSLayoutRelation relation = NSLayoutRelation::equal;
        NSView* toItem{};
        NSLayoutAttribute toAttribute{};
        CGFloat multiplier = 1;
        CGFloat constant{};
        /// How firmly an inequality is also drawn to equality; not at all by default.
        NSLayoutPriority slackPriority{};
        /// Measures `toAttribute` back from the far end of the closest view that contains both items.
        bool measuresFromFarEnd{};

        bool operator==(const Terms&) const = default;
    };

    /// Changes the constraint over the duration of the current animation group.
    class Animator {
    public:
        explicit Animator(NSLayoutConstraint& constraint) : constraint_(constraint) {}

        void setConstant(CGFloat constant) const;

        /// Takes effect at once: what moves is the frames, where the group allows implicit animation.
        void setActive(bool active) const { constraint_.setActive(active); }

    private:
        NSLayoutConstraint& constraint_;
    };

    explicit NSLayoutConstraint(const Terms& terms);
    ~NSLayoutConstraint() override;

    /// The constraints that a picture such as "H:|-8-[icon(16)]-[title]-(>=8)-|" describes, not yet active. There are
    /// none when the picture is malformed, names an unknown view, or names the superview of a view that has none.
    static NSLayoutConstraints constraintsWithVisualFormat(std::string_view format,
                                                           const std::map<std::string, NSView*>& views);

    static void activate(const NSLayoutConstraints& constraints);
    static void deactivate(const NSLayoutConstraints& constraints);

    Terms terms() const;
    NSView* firstItem() const;
    NSView* secondItem() const;
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    CGFloat multiplier() const;

    /// A constraint whose constant or multiplier is not finite has no effect.
    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);

    NSLayoutPriority priority() const { return priority_; }
    void setPriority(NSLayoutPriority priority);

    /// Activating adds the constraint to the closest view that contains its items; without one it stays inactive.
    bool isActive() const { return owner_ != nullptr; }
    void setActive(bool active);

    /// Counts up with every activation. Of required constraints that cannot all hold, the latest is set aside.
    std::uint32_t order() const { return order_; }

    Animator animator() { return Animator(*this); }

    /// The constraint as a formula, for the message of a failed test.
    std::string description() const;

private:
    friend class LayoutEngine;
    friend class ViewLayout;

    void moveConstant(CGFloat constant);
    void endAnimation();
    void didChange();

    NSLayoutPriority priority_ = NSLayoutPriorities::required;
    CompactWeak<NSView> firstItem_;
    CompactWeak<NSView> secondItem_;
    NSView* owner_ = nullptr;
    CGFloat constant_;
    Quantity quantity_{};
    std::uint32_t order_ = 0;
    NSLayoutPriority slackPriority_;
    NSLayoutAttribute firstAttribute_;
    NSLayoutAttribute secondAttribute_ = NSLayoutAttribute::notAnAttribute;
    NSLayoutRelation relation_;
    bool measuresFromFarEnd_ : 1;
    bool isAnimating_ : 1 = false;
    /// The multiplier is other than 1, and kept aside.
    bool isScaled_ : 1 = false;
};

}  // namespace NuvriUIKit
