/*
 * Looks up a drawer for the underline's exact style, in the label's own manager if it was made and
 * in the shared one otherwise, and lets it draw instead of the platform. Without a drawer or a
 * current context the base class draws.
 */
#include "NuvriUIKit/text/internal/NRUKLabelLayoutManager.h"

#include "platform/graphics/NSGraphicsContext.h"

namespace NuvriUIKit {

NRUKLabelLayoutManager::NRUKLabelLayoutManager() {
    setUsesFontLeading(false);
    make<NSTextStorage>()->addLayoutManager(*this);
    addTextContainer(make<NSTextContainer>());
}

NRUKUnderlineDrawerManager& NRUKLabelLayoutManager::underlineDrawerManager() {
    if (!underlineDrawerManager_)
        underlineDrawerManager_ = make<NRUKUnderlineDrawerManager>();
    return *underlineDrawerManager_;
}

void NRUKLabelLayoutManager::drawUnderline(const Underline& underline) {
    const auto& drawers = underlineDrawerManager_ ? *underlineDrawerManager_ : NRUKUnderlineDrawerManager::shared();
    // The Ref holds the drawer while it draws, even if that changes the manager.
    const Ref drawer = drawers.drawer(underline.underlineType);
    CGContext* context = NSGraphicsContext::currentCGContext();
    if (!drawer || !context)
        return NSLayoutManager::drawUnderline(underline);

    const CGPoint origin = underline.containerOrigin;
    const NSTextAttributes run = textStorage()->attributedString().attributesAt(underline.glyphRange.location);
    // Undoes on return whatever the drawer changes in the context's state.
    const CGContext::SavedState saved(*context);
    drawer->drawUnderline(boundingRect(underline.glyphRange).offsetBy(origin.x, origin.y), run.font.get(),
                          run.underlineColor.get());
}

}  // namespace NuvriUIKit
