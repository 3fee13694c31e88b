#pragma once

#include "NuvriUIKit/foundation/views/NRUKStatefulImageView.h"
#include "NuvriUIKit/text/NRUKStatefulLabel.h"

#include <string_view>
#include <utility>

namespace NuvriUIKit {

/// One item of a stack button's content. A side of `size` that is greater than 0 fixes that side of the view.
class NRUKStackContentWrapper {
public:
    /// A label takes its fonts from the button, unless it is given its own.
    static NRUKStackContentWrapper label(std::string_view text);
    static NRUKStackContentWrapper label(std::string_view text, NRUKStatefulLabel::Fonts fonts);

    static NRUKStackContentWrapper image(Ref<NSImage> image, CGSize size = {});
    static NRUKStackContentWrapper image(NRUKAssetSettings assets, CGSize size = {});

    /// A vector image takes its tints from the button, unless it is given its own.
    static NRUKStackContentWrapper image(Ref<NRUKVectorImage> vector, CGSize size = {});
    static NRUKStackContentWrapper image(Ref<NRUKVectorImage> vector, NRUKStatefulImageView::Tints colors,
                                         CGSize size = {});

    static NRUKStackContentWrapper view(Ref<NSView> view, CGSize size = {});

    NSView& view() const { return *view_; }

    /// Whether the view is an `NSTextField`, which the framework's labels are not.
    bool useWidePaddings() const;

private:
    explicit NRUKStackContentWrapper(Ref<NSView> view) : view_(std::move(view)) {}

    Ref<NSView> view_;
};

}  // namespace NuvriUIKit
