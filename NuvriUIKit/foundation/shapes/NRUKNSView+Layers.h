#pragma once

#include "platform/core/NSObject.h"
#include "platform/graphics/CGPath.h"

namespace NuvriUIKit {

class CALayer;
class NSView;

/// Fractions of a view's height, at its edges of maximum and of minimum y.
struct NRUKFadeEdges {
    float top{};
    float bottom{};
};

/// Both put the layer above the view's other sublayers. An autosizable one fills the bounds from then on.
void addLayer(NSView& view, Ref<CALayer> layer);
void addAutosizableLayer(NSView& view, Ref<CALayer> layer);

/// Fades the view out towards its top and bottom edges, in place of any mask that it had.
void addFadeMask(NSView& view, NRUKFadeEdges edges);

/// The bounds, with the corner radius and the transform of the view's layer.
CGPath boundsPath(const NSView& view);

}  // namespace NuvriUIKit
