/*
 * Attaches layers and a gradient mask to a view's backing layer, and hands boundsPath on to the
 * overload for layers.
 */
#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "platform/views/NSView.h"

#include <utility>
#include <vector>

namespace NuvriUIKit {

void addLayer(NSView& view, Ref<CALayer> layer) {
    view.layer().addSublayer(std::move(layer));
}

void addAutosizableLayer(NSView& view, Ref<CALayer> layer) {
    setAutosizable(*layer);
    // Autoresizing carries only later changes of size, so the layer has to start at the full
    // bounds.
    layer->setFrame(view.layer().bounds());
    addLayer(view, std::move(layer));
}

void addFadeMask(NSView& view, NRUKFadeEdges edges) {
    const auto mask = make<CAGradientLayer>();
    setAutosizable(*mask);
    mask->setFrame({{view.bounds().minX(), 0}, view.bounds().size});
    mask->setColors(std::vector{CGColor::clear(), CGColor::white(), CGColor::white(), CGColor::clear()});
    // The mask's alpha decides what shows: with top 0.1 and bottom 0.2, the view is opaque from
    // 0.2 to 0.9 of its height.
    mask->setLocations(std::vector<CGFloat>{0, edges.bottom, 1 - edges.top, 1});
    view.layer().setMask(mask);
}

CGPath boundsPath(const NSView& view) {
    return boundsPath(view.layer());
}

}  // namespace NuvriUIKit
