/*
 * Draws a line that runs under a row of cards and rises around one of them. Three views stand side
 * by side in a stack without gaps: flat, raised, flat. The overlay keeps the colour, line width
 * and radius and copies a change to the three parts, which redraw themselves. `attach` ties the
 * middle part to the card by constraints, and the flat parts take the width that is left.
 */
#include "NuvriUIKit/buttons/selection/CardSelectionVisualOverlay.h"

#include "NuvriUIKit/buttons/selection/SelectionView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"
#include "platform/core/FatalError.h"
#include "platform/graphics/NSBezierPath.h"

#include <utility>

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKComponentTypeSettings::NRUKCardSelectionVisualOverlay;

}  // namespace

// Each part has its own copy and starts with these values, not with the tokens held by the
// overlay, until `setInParts` overwrites them.
struct CardSelectionStroke {
    Ref<NSColor> color = NRUKTheme::onBackground();
    CGFloat lineWidth = 2;
    CGFloat cornerRadius = 8;
};

/// One of the three parts of the outline: a stretch of the bottom line or, if active, the rise around the card.
class CardSelectionVisualView final : public NSView {
public:
    explicit CardSelectionVisualView(bool active) : active_(active) {}

    template <class Value> void set(Value CardSelectionStroke::*field, const Value& value) {
        stroke_.*field = value;
        setNeedsDisplay();
    }

private:
    void draw(const CGRect&) override {
        NSBezierPath path = outline();
        path.setLineWidth(stroke_.lineWidth);
        stroke_.color->setStroke();
        path.stroke();
    }

    // The sides stand one radius inside the view, which leaves room for the feet to bend outwards.
    // With a width of 116 and a radius of 8 they are at x = 8 and x = 108, the edges of a card 100
    // wide.
    NSBezierPath outline() const {
        const CGFloat width = bounds().width(), height = bounds().height();
        const CGFloat radius = stroke_.cornerRadius;
        // Half the line width keeps the stroke inside the view: a line of 2 centred on y = 1
        // covers 0 to 2. The flat parts use the same height, so the pieces meet.
        const CGFloat bottom = stroke_.lineWidth / 2, top = height - bottom;
        const CGFloat left = radius, right = width - radius;

        NSBezierPath path;
        path.moveTo({0, bottom});
        if (!active_) {
            path.lineTo({width, bottom});
            return path;
        }
        // Each arc rounds off the corner at its first point and leaves towards its second.
        path.appendArc({left, bottom}, {left, radius}, radius);
        path.lineTo({left, height - radius});
        path.appendArc({left, top}, {left + radius, top}, radius);
        path.lineTo({right - radius, top});
        path.appendArc({right, top}, {right, height - radius}, radius);
        path.lineTo({right, radius});
        path.appendArc({right, bottom}, {width - bottom, bottom}, radius);
        return path;
    }

    CardSelectionStroke stroke_;
    bool active_;
};

NRUKCardSelectionVisualOverlay::NRUKCardSelectionVisualOverlay(CGRect frame)
    : NSView(frame), color_(Tokens::color()), lineWidth_(Tokens::lineWidth()), cornerRadius_(Tokens::cornerRadius()),
      leadingView_(make<CardSelectionVisualView>(false)), activeView_(make<CardSelectionVisualView>(true)),
      trailingView_(make<CardSelectionVisualView>(false)) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto stack = make<NSStackView>();
    stack->setSpacing(0);
    stack->setViews({leadingView_, activeView_, trailingView_}, NSStackView::Gravity::center);
    for (const auto orientation : {NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical})
        stack->setHuggingPriority(NSLayoutPriorities::required, orientation);
    emplaceContentView(*this, stack);
}

void NRUKCardSelectionVisualOverlay::init(const Outline& outline) {
    // Absent values go through the setters too, because that is what carries the overlay's token
    // values into the parts.
    setColor(outline.color ? outline.color : color_);
    setLineWidth(outline.line.value_or(lineWidth_));
    setCornerRadius(outline.corner.value_or(cornerRadius_));
}

void NRUKCardSelectionVisualOverlay::initWithCoder(NSCoder&) {
    fatalError();
}

template <class Value>
void NRUKCardSelectionVisualOverlay::setInParts(Value CardSelectionStroke::*field, const Value& value) {
    for (const auto& part : {leadingView_, activeView_, trailingView_})
        part->set(field, value);
}

void NRUKCardSelectionVisualOverlay::setColor(Ref<NSColor> color) {
    // `draw` dereferences the colour, so null is turned into a clear one.
    color_ = color ? std::move(color) : NSColor::clear();
    setInParts(&CardSelectionStroke::color, color_);
}

void NRUKCardSelectionVisualOverlay::setLineWidth(CGFloat width) {
    lineWidth_ = width;
    setInParts(&CardSelectionStroke::lineWidth, width);
}

void NRUKCardSelectionVisualOverlay::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    setInParts(&CardSelectionStroke::cornerRadius, radius);
}

void NRUKCardSelectionVisualOverlay::attach(NSView* view) {
    // The old constraints go first, even when there is no new view, so the middle part is not tied
    // to two views at once.
    NSLayoutConstraint::deactivate(std::exchange(attachingConstraints_, {}));
    if (!view)
        return;
    // The middle part reaches one radius past the card on both sides. For a card from x = 100 to
    // 200 and a radius of 8, it spans 92 to 208.
    attachingConstraints_ = {
        heightAnchor().constraintEqualTo(view->heightAnchor()),
        activeView_->topAnchor().constraintEqualTo(view->topAnchor()),
        activeView_->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
        activeView_->leadingAnchor().constraintEqualTo(view->leadingAnchor(), -cornerRadius_),
        activeView_->trailingAnchor().constraintEqualTo(view->trailingAnchor(), cornerRadius_),
    };
    NSLayoutConstraint::activate(attachingConstraints_);
}

void NRUKCardSelectionVisualOverlay::attach(NRUKSelectionView* selectionView) {
    // The active view moves to whichever button is selected, so the outline follows the selection
    // without another `attach`.
    attach(selectionView ? &selectionView->activeView() : nullptr);
}

}  // namespace NuvriUIKit
