/*
 * Builds a view tree whose layout work grows with the number of rows asked for. The constructor
 * sets up the document and the column once, then appends rows, keeping handles to each row's parts
 * in a public list. A caller can then resize a label or pad a button and lay out again from the
 * root; nothing here runs a layout itself.
 */
#pragma once

#include "platform/controls/NSStackView.h"
#include "platform/views/NSView.h"

#include <vector>

namespace NuvriUIKit {

/// A view that has an intrinsic size and a baseline, as a label does, and nothing to draw.
class SizedView : public NSView {
public:
    explicit SizedView(CGSize size = {noIntrinsicMetric, noIntrinsicMetric}) : size_(size) {
        setTranslatesAutoresizingMaskIntoConstraints(false);
        setContentHuggingPriority(NSLayoutPriorities::defaultHigh, NSLayoutOrientation::vertical);
    }

    CGSize intrinsicContentSize() const override { return size_; }
    // The two offsets add up to the height, so both describe one line: at height 17 it lies 12.75
    // below the top and 4.25 above the bottom.
    CGFloat firstBaselineOffsetFromTop() const override { return size_.height * 0.75; }
    CGFloat lastBaselineOffsetFromBottom() const override { return size_.height * 0.25; }

    void resize(CGSize size) {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    CGSize size_;
};

/// A scrolling column of rows, each with the views and constraints of a label, a titled check box and a text button.
class LayoutForm {
public:
    struct Row {
        Ref<NSStackView> stack;
        Ref<SizedView> label;
        Ref<NSView> button;
        Ref<NSStackView> buttonContent;
        NSLayoutConstraints padding;
    };

    explicit LayoutForm(int rowCount) {
        const auto document = addChild(*root, make<Document>());
        addChild(*document, column);
        column->setOrientation(NSLayoutOrientation::vertical);
        column->setHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
        NSLayoutConstraint::activate(pin(*column, *document, NSLayoutRelation::equal, 20));
        activate("H:|[view]|", *document);
        // Only the top is pinned, so the document's height follows from the column plus 20 points
        // above and below, and may exceed the root's 600.
        activate("V:|[view]", *document);
        for (int index = 0; index < rowCount; ++index)
            addRow(index);
    }

    /// Replaces the constraints between a button and its content, as a change of style does.
    static void pad(Row& row, CGFloat side) {
        NSView &button = *row.button, &content = *row.buttonContent;
        // The row's padding must list exactly the constraints in force, or old ones would stay
        // active beside the new. On the first call it is empty.
        NSLayoutConstraint::deactivate(row.padding);
        row.padding = pin(content, button, NSLayoutRelation::greaterThanOrEqual, side, 0);
        NSLayoutConstraints wishes = pin(content, button, NSLayoutRelation::equal, side, 0);
        wishes.insert(wishes.begin(), {content.centerXAnchor().constraintEqualTo(button.centerXAnchor()),
                                       content.centerYAnchor().constraintEqualTo(button.centerYAnchor())});
        // The wishes must be able to yield: as required constraints, the vertical ones would force
        // the content to the button's full height of 32.
        for (const auto& wish : wishes) {
            wish->setPriority(NSLayoutPriorities::defaultHigh);
            row.padding.push_back(wish);
        }
        NSLayoutConstraint::activate(row.padding);
    }

    Ref<NSView> root = make<NSView>(CGRect{0, 0, 800, 600});
    Ref<NSStackView> column = make<NSStackView>();
    std::vector<Row> rows;

private:
    class Document : public NSView {
        bool isFlipped() const override { return true; }
    };

    template <class View> static Ref<View> addChild(NSView& superview, Ref<View> view) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        superview.addSubview(view);
        return view;
    }

    static void activate(std::string_view format, NSView& view, NSView* other = nullptr) {
        NSLayoutConstraint::activate(
            NSLayoutConstraint::constraintsWithVisualFormat(format, {{"view", &view}, {"other", other}}));
    }

    static NSLayoutConstraints pin(NSView& inner, NSView& outer, NSLayoutRelation relation, CGFloat side,
                                   CGFloat end = 20) {
        const auto inset = [&](NSView& first, NSLayoutAttribute edge, NSView& second, CGFloat constant) {
            return make<NSLayoutConstraint>(
                NSLayoutConstraint::Terms{&first, edge, relation, &second, edge, 1, constant});
        };
        // Bottom and trailing swap the two views, so that a positive constant is an inset on all
        // four sides and greaterThanOrEqual means at least that much.
        return {inset(inner, NSLayoutAttribute::top, outer, end), inset(inner, NSLayoutAttribute::leading, outer, side),
                inset(outer, NSLayoutAttribute::bottom, inner, end),
                inset(outer, NSLayoutAttribute::trailing, inner, side)};
    }

    static Ref<NSView> makeCheckBox() {
        const auto box = make<NSView>();
        const auto icon = addChild(*box, make<SizedView>(CGSize{18, 18}));
        const auto title = addChild(*box, make<SizedView>(CGSize{52, 17}));
        // The box is 18 + 10 + 52 = 80 wide when the title keeps its own size.
        activate("H:|[view(18)]-10-[other]|", *icon, title.get());
        icon->heightAnchor().constraintEqualToConstant(18)->setActive(true);
        for (const auto& part : {icon, title}) {
            // Each part must stay inside the box, while a weak pull towards zero gaps shrinks the
            // box to its taller part, the 18-point icon.
            activate("V:|-(>=0,0@250)-[view]-(>=0,0@250)-|", *part);
            box->centerYAnchor().constraintEqualTo(part->centerYAnchor())->setActive(true);
        }
        return box;
    }

    static void makeButton(Row& row, CGFloat titleWidth) {
        row.button = make<NSView>();
        const auto background = addChild(*row.button, make<NSView>());
        NSLayoutConstraint::activate(pin(*background, *row.button, NSLayoutRelation::equal, 0, 0));
        row.buttonContent = addChild(*row.button, make<NSStackView>());
        row.buttonContent->setHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
        row.buttonContent->addView(make<SizedView>(CGSize{titleWidth, 17}), NSStackView::Gravity::center);
        row.button->heightAnchor().constraintEqualToConstant(32)->setActive(true);
        // With 16 on each side this minimum decides up to a title width of 64; a title of 80 needs
        // 112.
        row.button->widthAnchor().constraintGreaterThanOrEqualToConstant(96)->setActive(true);
        pad(row, 16);
    }

    void addRow(int index) {
        Row& row = rows.emplace_back();
        // The remainders vary the widths from row to row: index 100 gives a label of 60 + 3 and a
        // button title of 50 + 7.
        row.label = make<SizedView>(CGSize{60.0 + index % 97, 17});
        // A low priority makes the label the first part to stretch when the row has width to
        // spare.
        row.label->setContentHuggingPriority(100, NSLayoutOrientation::horizontal);
        makeButton(row, 50 + index % 31);
        row.stack = make<NSStackView>();
        row.stack->setDistribution(NSStackView::Distribution::fill);
        row.stack->setViews({row.label, makeCheckBox(), row.button}, NSStackView::Gravity::leading);
        column->addView(row.stack, NSStackView::Gravity::top);
    }
};

}  // namespace NuvriUIKit
