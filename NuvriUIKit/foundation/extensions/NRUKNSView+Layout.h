#pragma once

#include "platform/views/NSView.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace NuvriUIKit {

enum class ConstraintDimension : std::uint8_t { width, height };
inline constexpr std::array allConstraintDimensions{ConstraintDimension::width, ConstraintDimension::height};

inline constexpr CGSize CGSizeInfinity{std::numeric_limits<CGFloat>::infinity(),
                                       std::numeric_limits<CGFloat>::infinity()};

struct NRUKExactSize {
    std::optional<CGFloat> width{};
    std::optional<CGFloat> height{};
};

/// Hands the view over to constraints and fixes the sides that are given.
void addExactConstraints(NSView& view, const NRUKExactSize& size);

/// Adds the subviews, in order, to be placed by constraints.
void addAutolayoutSubviews(NSView& view, const std::vector<Ref<NSView>>& subviews);

/// A stack view loses only the views that it arranges.
void removeSubviews(NSView& view);

/// Pins the edges of what is already a subview. The left inset is the leading one.
void embedView(NSView& view, NSView& subview, const NSEdgeInsets& insets = {});

struct NRUKEmplacement {
    /// Whether the present subviews go first.
    bool removeCurrent{};
    /// Added to each of the insets.
    CGFloat padding{};
    NSEdgeInsets insets{};
};

/// Adds `content` and pins its four edges.
void emplaceContentView(NSView& view, const Ref<NSView>& content, const NRUKEmplacement& emplacement = {});

/// Adds `content` and makes it equal to the view in each of the attributes.
void emplaceContentViewPinningAnchors(NSView& view, const Ref<NSView>& content,
                                      const std::vector<NSLayoutAttribute>& anchors, bool removeCurrent = false);

/// Adds `content` at the view's full width, in the middle of its height.
void emplaceVerticallyCentered(NSView& view, const Ref<NSView>& content, bool removeCurrent = false);

/// The first of `constraints` that relates that attribute of the view to a constant alone.
Ref<NSLayoutConstraint> findConstantConstraint(const NSView& view, const NSLayoutConstraints& constraints,
                                               NSLayoutAttribute attribute, NSLayoutRelation relation);

/// Changes the view's own constraint of that kind, adds it if need be, or without a constant removes it.
void setConstantConstraint(NSView& view, NSLayoutAttribute attribute, NSLayoutRelation relation,
                           std::optional<CGFloat> constant);

/// Sets the priority and gives the same constraint back.
Ref<NSLayoutConstraint> withPriority(Ref<NSLayoutConstraint> constraint, NSLayoutPriority priority);

}  // namespace NuvriUIKit
