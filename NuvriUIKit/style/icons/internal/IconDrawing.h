#pragma once

#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "platform/graphics/Geometry.h"

#include <array>
#include <cstddef>
#include <span>

namespace NuvriUIKit::icons {

/// One step of an outline. Points are fractions of the drawing rectangle, from its lower left corner.
struct PathCommand {
    enum class Verb { move, line, curve, close, roundedRect };

    Verb verb;
    std::array<CGPoint, 3> points;
};

constexpr PathCommand moveTo(CGFloat x, CGFloat y) {
    return {PathCommand::Verb::move, {{{x, y}}}};
}

constexpr PathCommand lineTo(CGFloat x, CGFloat y) {
    return {PathCommand::Verb::line, {{{x, y}}}};
}

constexpr PathCommand curveTo(CGPoint control1, CGPoint control2, CGPoint end) {
    return {PathCommand::Verb::curve, {control1, control2, end}};
}

constexpr PathCommand closePath() {
    return {PathCommand::Verb::close, {}};
}

constexpr PathCommand roundedRect(CGRect rect, CGFloat radius) {
    return {PathCommand::Verb::roundedRect, {{rect.origin, {rect.size.width, rect.size.height}, {radius, radius}}}};
}

enum class Paint {
    /// By the even-odd rule.
    fill,
    /// With round caps and joins.
    stroke,
    /// As `stroke`, but at one width whatever the stroke scale.
    fixedStroke,
    /// With butt caps and mitred joins.
    sharpStroke,
};

/// An outline, painted with the colour at `colorIndex`.
struct Shape {
    std::span<const PathCommand> path;
    Paint paint{};
    std::size_t colorIndex{};
};

/// Paints the shapes in order into the current graphics context. Without a context, or without a colour for each
/// shape, it paints none of them and returns false.
bool draw(std::span<const Shape> shapes, CGRect rect, const NRUKVectorImage::Colors& colors, CGFloat strokeScale);

}  // namespace NuvriUIKit::icons
