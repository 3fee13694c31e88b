#include "platform/layers/internal/DamageCollector.h"

#include "platform/layers/internal/LayerExtras.h"
#include "platform/layers/internal/LayerLook.h"

#include <algorithm>
#include <span>

namespace NuvriUIKit {

std::vector<CGRect> DamageCollector::commit(CALayer& root) {
    DamageCollector collector;
    if (root.needsCommit_)
        collector.collect(root);
    return std::move(collector.rects_);
}

// The rectangles that a layer and its children add are in its own coordinates, until it hands them to its superlayer.
bool DamageCollector::collect(CALayer& layer) {
    const std::size_t first = rects_.size();
    bool mayHaveGrownOrShrunk = layer.needsRepaint_ || layer.contentsChanged_;
    layer.forEachMarkedChild([](const CALayer& child) { return child.needsCommit_; },
                             [&](CALayer& child) {
                                 if (collect(child))
                                     mayHaveGrownOrShrunk = true;
                             });
    if (layer.marks_.firstChild)
        layer.forgetUnmarkedChildren();

    const LayerLook look(layer);
    const CGRect& bounds = look.shown().bounds();
    if (layer.contentsChanged_)
        rects_.push_back(withinReach(look.shown().contentsBounds()));
    if (layer.extras_ && !layer.extras_->vacated.isEmpty()) {
        rects_.push_back(std::exchange(layer.extras_->vacated, {}));
        mayHaveGrownOrShrunk = true;
    }

    const CGAffineTransform transform = look.shown().transformToSuperlayer();
    const bool shows = look.isVisible() && transform.isInvertible();
    const auto outside = [&](const CGRect& rect) {
        return rect.isEmpty() ? CGRect{} : withinReach(transform.apply(rect));
    };
    const CGRect oldExtent = layer.extent_;
    if (mayHaveGrownOrShrunk)
        layer.extent_ = shows ? outside(look.spread(look.body())) : CGRect{};

    const auto isSpread = [&look] { return look.isRasterized() || (look.shadow() && !look.castsOutlineOnly()); };
    layer.pictureIsStale_ |= layer.needsRepaint_ || (rects_.size() > first && isSpread());
    if (layer.superlayer_ && layer.superlayer_->needsRepaint_) {
        // The superlayer repaints all that it covers, and would drop whatever this layer handed it. When a long list
        // moves, that is the case for nearly every layer in it.
        rects_.resize(first);
    } else if (layer.needsRepaint_ || !shows) {
        rects_.resize(first);
        rects_.insert(rects_.end(), {oldExtent, layer.extent_});
    } else {
        // A mask may reach far beyond what it masks, and the other way round.
        const CGRect painted = oldExtent.union_(layer.extent_);
        const bool spreads = rects_.size() > first && isSpread();
        for (CGRect& rect : std::span(rects_).subspan(first)) {
            const CGRect clipped = look.shown().masksToBounds() ? rect.intersection(bounds) : rect;
            rect = outside(spreads ? look.spread(clipped) : clipped).intersection(painted);
        }
    }
    if (rects_.size() > first) {
        const auto isEmpty = [](const CGRect& rect) { return rect.isEmpty(); };
        rects_.erase(std::remove_if(rects_.begin() + std::ptrdiff_t(first), rects_.end(), isEmpty), rects_.end());
    }

    layer.committed_ = true;
    layer.needsCommit_ = layer.needsRepaint_ = layer.contentsChanged_ = false;
    return layer.extent_ != oldExtent;
}

}  // namespace NuvriUIKit
