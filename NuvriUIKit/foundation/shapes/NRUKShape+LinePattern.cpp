#include "NuvriUIKit/foundation/shapes/NRUKShape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace NuvriUIKit {
namespace {

using Modification = NRUKLinePatternModification;
using Pattern = NRUKShape::Pattern;

// A length of 0 could not grow in proportion.
constexpr CGFloat shortestLength = 0.01;

bool endsInSpace(const Pattern& pattern) {
    return pattern.size() % 2 == 0;
}

/// The room after the last dash of a repetition: its last space, or else what the caps take up.
CGFloat trailingSpace(const Pattern& pattern, const NRUKShape::PatternFit& fit) {
    if (endsInSpace(pattern))
        return pattern.back();
    return fit.lineCap == CGLineCap::butt ? 0 : fit.lineWidth;
}

Pattern withClosingSpace(Pattern pattern, CGFloat space) {
    if (endsInSpace(pattern))
        pattern.pop_back();
    pattern.push_back(space);
    return pattern;
}

/// Shares `extra` among the dashes, the spaces or both, in proportion to their lengths.
Pattern stretched(Pattern pattern, Modification modification, CGFloat extra) {
    const std::size_t first = modification == Modification::resizePatternSpaces ? 1 : 0;
    const std::size_t stride = modification == Modification::resizeDashAndSpace ? 1 : 2;
    CGFloat total = 0;
    for (std::size_t index = first; index < pattern.size(); index += stride)
        total += pattern[index];
    if (total == 0)
        return pattern;
    for (std::size_t index = first; index < pattern.size(); index += stride)
        pattern[index] += extra * (pattern[index] / total);
    return pattern;
}

}  // namespace

std::optional<Pattern> NRUKShape::adjustedLinePattern() {
    if (!linePattern_ || linePatternModification_ == Modification::none || !pathLength_)
        return linePattern_;

    // The function may change the pattern, or let go of the shape.
    const Ref keep = this;
    const Pattern pattern = *linePattern_;
    const CGFloat length = pathLength_(*this);
    return correctedLinePattern(pattern, {.lineCap = lineCap(),
                                          .modification = linePatternModification_,
                                          .count = linePatternCount_,
                                          .pathLoops = pathLoops_,
                                          .lineWidth = lineWidth(),
                                          .pathLength = length});
}

Pattern NRUKShape::correctedLinePattern(const Pattern& pattern, const PatternFit& fit) {
    if (fit.modification == Modification::none || pattern.empty())
        return pattern;

    Pattern lengths = pattern;
    std::ranges::replace(lengths, 0.0, shortestLength);
    const CGFloat trailing = trailingSpace(pattern, fit);
    const CGFloat period = std::accumulate(lengths.begin(), lengths.end(), endsInSpace(pattern) ? 0.0 : trailing);
    if (!(period > 0))
        return pattern;

    const CGFloat fitting = std::floor(fit.pathLength / period);
    const CGFloat repetitions = fit.count ? std::min<CGFloat>(*fit.count, fitting) : fitting;
    if (!std::isfinite(fitting) || repetitions < 1)
        return pattern;

    const CGFloat leftover = fit.pathLength - period * repetitions;
    if (fit.modification != Modification::resizeSpaceBetweenPatterns)
        return stretched(lengths, fit.modification, leftover / repetitions);
    if (fit.pathLoops)
        return withClosingSpace(lengths, trailing + leftover / repetitions);

    // An open line ends on a dash, so the spaces between the repetitions also share the one after the last.
    const CGFloat spare = leftover + trailing;
    if (repetitions > 1)
        return withClosingSpace(lengths, trailing + spare / (repetitions - 1));
    return spare > 0 ? withClosingSpace(lengths, std::numeric_limits<CGFloat>::infinity()) : pattern;
}

}  // namespace NuvriUIKit
