#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/components/NRUKSeparatorStyles.h"
#include "platform/graphics/NSColor.h"

#include <optional>

namespace NuvriUIKit {

/// One straight line, solid or dotted. The view holds itself to the line's thickness; the host gives it its length.
class NRUKSeparator : public NRUKShapeView, public Styleable {
public:
    using Styles = NRUKSeparatorStyles;

    class Style final : public ComponentStyle<NRUKSeparator> {
    public:
        /// What is absent stays as it is.
        struct Changes {
            std::optional<Styles> style{};
            std::optional<bool> isHorizontal{};
            Ref<NSColor> color{};
            std::optional<CGFloat> lineWidth{};
        };

        Style();

        /// Each orientation has a thickness of its own, and `lineWidth` sets that of the resulting one.
        void apply(const Changes& changes);

    private:
        friend NRUKSeparator;

        bool isHorizontal_;
        Styles style_;
        Ref<NSColor> color_;
        CGFloat lineWidth_;
    };

    explicit NRUKSeparator(CGRect frame = {});

    Style& style() const { return *style_; }

    void updateLayer() override;

protected:
    void didConstruct() override;

    virtual void setupLine();
    virtual void updateLineWidth();
    virtual void updateLineStyle();

    /// The length that the dots are spread over.
    virtual CGFloat lineLength() const;
    virtual CGPath linePath() const;

private:
    void updateOrientation();
    NSLayoutConstraint& thicknessConstraint(bool isHorizontal) const;
    CGFloat endInset() const;

    Ref<Style> style_ = make<Style>();
    Ref<NSLayoutConstraint> horizontalWidthConstraint_;
    Ref<NSLayoutConstraint> verticalWidthConstraint_;
};

}  // namespace NuvriUIKit
