#pragma once

#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "platform/views/NSView.h"

#include <cstddef>
#include <optional>

namespace NuvriUIKit {

class NSImage;
class NSTextField;

/// A small pill that shows a count, an image or a view, whichever was set last; applying a style shows a count that
/// is not 0 again. Setting any of them to nothing clears what is shown, and a badge that shows nothing is hidden.
class NRUKBadge : public NSView, public Styleable {
public:
    class Style : public ComponentStyle<NRUKBadge> {
    public:
        /// What is absent stays as it is. Of the background only the normal colour is used.
        struct Changes {
            std::optional<NRUKFontSettings> fontSettings{};
            std::optional<NRUKStatefulSettings<NSColor>> backgroundSettings{};
        };

        Style();

        /// Rebuilds the count's label whenever the count is not 0, so the count returns in place of an image or a
        /// view set after it.
        virtual void apply(const Changes& changes);

    private:
        friend NRUKBadge;

        NRUKStatefulSettings<NSColor> backgroundSettings_;
        NRUKFontSettings fontSettings_;
    };

    explicit NRUKBadge(CGRect frame = {});

    Style& style() const { return *style_; }

    /// Any count above nine shows as "9+".
    virtual std::size_t badgeCount() const { return badgeCount_; }
    virtual void setBadgeCount(std::size_t count);

    virtual Ref<NSImage> image() const { return image_; }
    virtual void setImage(Ref<NSImage> image);

    /// Pinned to the badge's edges.
    virtual NSView* customView() const { return customView_.get(); }
    virtual void setCustomView(Ref<NSView> view);

    CGSize intrinsicContentSize() const override;
    bool wantsUpdateLayer() const override { return true; }
    void updateLayer() override;

protected:
    /// None for a count of 0.
    virtual Ref<NSTextField> makeCountLabel();

    virtual void showCount();
    virtual void showImage();
    virtual void showCustomView();

private:
    void showCentred(const Ref<NSView>& content);

    std::size_t badgeCount_ = 0;
    Ref<NSImage> image_;
    Ref<NSView> customView_;
    Ref<Style> style_ = make<Style>();
};

}  // namespace NuvriUIKit
