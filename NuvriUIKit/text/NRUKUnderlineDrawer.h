#pragma once

#include "platform/text/NSTextAttributes.h"

#include <map>

namespace NuvriUIKit {

/// Draws a label's underlines of one style, in place of the platform.
class NRUKUnderlineDrawer {
public:
    virtual ~NRUKUnderlineDrawer() = default;

    /// Draws into the current context, whose y points down. `rect` holds the underlined glyphs of one line, in the
    /// label's coordinates. The font and the underline colour are those of the run, which may have neither.
    virtual void drawUnderline(const CGRect& rect, const NSFont* font, const NSColor* color) = 0;
};

/// A drawer for each underline style. Styles match exactly: `single | patternDot` is not `single`.
class NRUKUnderlineDrawerManager final : public NSObject {
public:
    /// Serves every label that has no drawers of its own.
    static NRUKUnderlineDrawerManager& shared();

    void setUnderlineDrawer(Ref<NRUKUnderlineDrawer> drawer, NSUnderlineStyle style);
    void remove(NSUnderlineStyle style) { drawers_.erase(style); }
    NRUKUnderlineDrawer* drawer(NSUnderlineStyle style) const;

private:
    std::map<NSUnderlineStyle, Ref<NRUKUnderlineDrawer>> drawers_;
};

}  // namespace NuvriUIKit
