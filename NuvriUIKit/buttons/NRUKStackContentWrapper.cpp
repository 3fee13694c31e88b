/*
 * Wraps labels, images and other views as items for a stack button. The factories for labels and
 * images create the view and end in `view`, which fixes the requested sides and stores the view in
 * the wrapper.
 */
#include "NuvriUIKit/buttons/NRUKStackContentWrapper.h"

#include "platform/controls/text/NSTextField.h"
#include "platform/graphics/NSImage.h"

namespace NuvriUIKit {

NRUKStackContentWrapper NRUKStackContentWrapper::label(std::string_view text) {
    return view(make<NRUKStatefulLabel>(text));
}

NRUKStackContentWrapper NRUKStackContentWrapper::label(std::string_view text, NRUKStatefulLabel::Fonts fonts) {
    return view(make<NRUKStatefulLabel>(text, std::move(fonts)));
}

NRUKStackContentWrapper NRUKStackContentWrapper::image(Ref<NSImage> image, CGSize size) {
    return view(make<NRUKStatefulImageView>(std::move(image)), size);
}

NRUKStackContentWrapper NRUKStackContentWrapper::image(NRUKAssetSettings assets, CGSize size) {
    return view(make<NRUKStatefulImageView>(std::move(assets)), size);
}

NRUKStackContentWrapper NRUKStackContentWrapper::image(Ref<NRUKVectorImage> vector, CGSize size) {
    return view(make<NRUKStatefulImageView>(std::move(vector)), size);
}

NRUKStackContentWrapper NRUKStackContentWrapper::image(Ref<NRUKVectorImage> vector, NRUKStatefulImageView::Tints colors,
                                                       CGSize size) {
    return view(make<NRUKStatefulImageView>(std::move(vector), std::move(colors)), size);
}

// Each side is judged on its own: a size of 16 by 0 fixes the width at 16 and leaves the height to
// the layout. The constraints are activated but not kept here, so wrapping the same view again
// with a size adds further ones beside them.
NRUKStackContentWrapper NRUKStackContentWrapper::view(Ref<NSView> view, CGSize size) {
    if (size.width > 0)
        view->widthAnchor().constraintEqualToConstant(size.width)->setActive(true);
    if (size.height > 0)
        view->heightAnchor().constraintEqualToConstant(size.height)->setActive(true);
    // The view is moved away only now, because both constraints above still need it.
    return NRUKStackContentWrapper(std::move(view));
}

bool NRUKStackContentWrapper::useWidePaddings() const {
    return as<NSTextField>(view_) != nullptr;
}

}  // namespace NuvriUIKit
