#pragma once

#include "platform/graphics/CGContext.h"

namespace NuvriUIKit {

/// Makes a context the one that colours, paths, images and text draw into on this thread, for as long as it lives.
class NSGraphicsContext {
public:
    /// `flipped` tells those who draw that y points down in the context's user space; it changes no transform.
    explicit NSGraphicsContext(CGContext& context, bool flipped = false);
    NSGraphicsContext(const NSGraphicsContext&) = delete;
    NSGraphicsContext& operator=(const NSGraphicsContext&) = delete;
    ~NSGraphicsContext();

    /// None outside drawing.
    static NSGraphicsContext* current();
    static CGContext* currentCGContext();

    CGContext& cgContext() const { return context_; }
    bool isFlipped() const { return flipped_; }

private:
    CGContext& context_;
    NSGraphicsContext* outer_;
    bool flipped_;
};

/// Fills `rect` in the current context, if there is one, by the given blend mode or else the context's own.
void NSRectFill(const CGRect& rect, std::optional<CGBlendMode> operation = {});

}  // namespace NuvriUIKit
