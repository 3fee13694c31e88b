#pragma once

#include "platform/graphics/Geometry.h"

#include <vector>

namespace NuvriUIKit {

class CALayer;

/// Takes in the changes made to a tree since the last frame. It follows the marks down from the root, through the
/// children that each layer lists as marked, so its cost is that of the changed layers and their ancestors.
class DamageCollector {
public:
    /// Brings the layers' extents up to date, and answers with what must be repainted, in the root's superlayer.
    static std::vector<CGRect> commit(CALayer& root);

private:
    /// Tells whether the layer's extent has changed.
    bool collect(CALayer& layer);

    std::vector<CGRect> rects_;
};

}  // namespace NuvriUIKit
