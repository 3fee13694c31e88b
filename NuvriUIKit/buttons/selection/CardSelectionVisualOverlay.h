#pragma once

#include "platform/graphics/NSColor.h"
#include "platform/views/NSView.h"

#include <cstddef>
#include <optional>

namespace NuvriUIKit {

class CardSelectionVisualView;
class NRUKSelectionView;
struct CardSelectionStroke;

/// A line along the bottom of a row of cards that rises around the selected one. The host gives it its place and its
/// width, which must exceed the row's by `cornerRadius` at each end; the rest follows the view it is attached to.
/// Clicks pass through it.
class NRUKCardSelectionVisualOverlay : public NSView {
public:
    /// What is absent comes from the design tokens.
    struct Outline {
        Ref<NSColor> color{};
        std::optional<CGFloat> line{};
        std::optional<CGFloat> corner{};
    };

    /// Draws the stock outline whatever the tokens say, until a property is set or an `Outline` is given.
    explicit NRUKCardSelectionVisualOverlay(CGRect frame = {});
    void init(const Outline& outline);
    void initWithCoder(NSCoder& coder) override;

    const Ref<NSColor>& color() const { return color_; }
    virtual void setColor(Ref<NSColor> color);
    CGFloat lineWidth() const { return lineWidth_; }
    virtual void setLineWidth(CGFloat width);

    /// The radius of the bends. The room that they get beside the card changes only with the next `attach`.
    CGFloat cornerRadius() const { return cornerRadius_; }
    virtual void setCornerRadius(CGFloat radius);

    /// Has the line rise around that view, or around the active view of a selection view; none lets go. The view and
    /// the overlay must have a common ancestor by then.
    virtual void attach(NSView* view);
    virtual void attach(NRUKSelectionView* selectionView);
    void attach(std::nullptr_t) { attach(static_cast<NSView*>(nullptr)); }

    NSView* hitTest(CGPoint) override { return nullptr; }

private:
    template <class Value> void setInParts(Value CardSelectionStroke::*field, const Value& value);

    Ref<NSColor> color_;
    CGFloat lineWidth_;
    CGFloat cornerRadius_;
    Ref<CardSelectionVisualView> leadingView_;
    Ref<CardSelectionVisualView> activeView_;
    Ref<CardSelectionVisualView> trailingView_;
    NSLayoutConstraints attachingConstraints_;
};

}  // namespace NuvriUIKit
