/*
 * Copies a whole stroke or a whole shadow into the flat fields of a line style.
 */
#include "NuvriUIKit/style/values/NRUKLineStyle.h"

#include <utility>

namespace NuvriUIKit {

void NRUKLineStyle::setStroke(Stroke stroke) {
    color = std::move(stroke.color);
    width = stroke.width;
    cap = stroke.cap;
    // Copied even when absent, so a stroke without a pattern turns a dashed line solid.
    pattern = std::move(stroke.pattern);
    phase = stroke.phase;
    patternModification = stroke.patternModification;
    patternCount = stroke.patternCount;
}

void NRUKLineStyle::setShadow(Shadow shadow) {
    shadowColor = std::move(shadow.color);
    shadowOffset = shadow.offset;
    shadowRadius = shadow.radius;
    shadowOpacity = shadow.opacity;
}

}  // namespace NuvriUIKit
