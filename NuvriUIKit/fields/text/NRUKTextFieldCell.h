#pragma once

#include "NuvriUIKit/fields/text/NRUKTextField.h"

#include <algorithm>
#include <utility>

namespace NuvriUIKit {

/// Makes a plain or a secure cell draw lower by the top padding of its font, and grow by both paddings.
template <class Cell> class NRUKPaddedCell : public Cell {
public:
    using TextPadding = NRUKTextField::TextPadding;
    using Cell::Cell;

    const TextPadding& topTextPadding() const { return top_; }
    void setTopTextPadding(TextPadding padding) { top_ = std::move(padding); }
    const TextPadding& bottomTextPadding() const { return bottom_; }
    void setBottomTextPadding(TextPadding padding) { bottom_ = std::move(padding); }

    CGSize cellSizeForBounds(const CGRect& bounds) const override {
        CGSize size = Cell::cellSizeForBounds(bounds);
        if (const Ref<NSFont> font = this->font())
            size.height += limited(top_(*font) + bottom_(*font));
        return size;
    }

    void drawWithFrame(const CGRect& frame, NSView& view) override {
        const Ref<NSFont> font = this->font();
        Cell::drawWithFrame(frame.offsetBy(0, font ? limited(top_(*font)) : 0), view);
    }

private:
    /// How much of an offset or a growth takes effect.
    virtual CGFloat limited(CGFloat points) const { return points; }

    TextPadding top_ = NRUKTextField::defaultTopTextPadding.function();
    TextPadding bottom_ = NRUKTextField::defaultBottomTextPadding.function();
};

/// The cell of `NRUKTextField`. Negative paddings neither raise its text nor shrink it.
class NRUKTextFieldCell : public NRUKPaddedCell<NSTextFieldCell> {
public:
    using NRUKPaddedCell::NRUKPaddedCell;

private:
    CGFloat limited(CGFloat points) const override { return std::max(points, 0.0); }
};

}  // namespace NuvriUIKit
