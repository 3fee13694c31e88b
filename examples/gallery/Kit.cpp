/*
 * Builds the gallery's pages out of labels, boxes and stack views held by constraints. Rows and
 * columns come from `stack`, while grids, shelves and tables share `equalColumns`, which fills
 * empty places with spacers. Sizes are settled by priorities: weak constraints in `wrap` pull a
 * container in around its content, and the stronger one in `fullWidth` stretches a view as far as
 * its surroundings let it. Helpers that constrain a view first turn off its autoresizing
 * constraints, which would otherwise compete with the new ones.
 */
#include "examples/gallery/Kit.h"

#include "NuvriUIKit/style/fonts/NRUKFontManager.h"
#include "platform/controls/NSStackView.h"
#include "platform/layers/CALayer.h"

namespace Gallery {
namespace {

using FontType = NRUKFontManager::FontTypes;
using Level = NRUKThemeColorOpacity;

// Containers cling to their content less firmly than it keeps its own size, and a full width outweighs both.
constexpr NSLayoutPriority clinging = 200;
constexpr NSLayoutPriority stretching = 260;
// Higher than `stretching`, so a wish for the full width does not squeeze a label, yet below
// required, so a fixed width such as `rowCaptionWidth` can still cut it short.
constexpr NSLayoutPriority textResistance = 400;

constexpr CGFloat cardPadding = 24;
constexpr CGFloat rowCaptionWidth = 112;

struct TextLook {
    CGFloat size;
    FontType type;
    Level level;
    NSLineBreakMode lineBreak;
};

// In the order of `TextStyle`.
constexpr TextLook textLooks[] = {
    {32, FontType::bold, Level::primary, NSLineBreakMode::byTruncatingTail},
    {18, FontType::bold, Level::primary, NSLineBreakMode::byTruncatingTail},
    {15, FontType::regular, Level::secondary, NSLineBreakMode::byWordWrapping},
    {13, FontType::regular, Level::secondary, NSLineBreakMode::byWordWrapping},
    {13, FontType::bold, Level::primary, NSLineBreakMode::byTruncatingTail},
    {12, FontType::regular, Level::secondary, NSLineBreakMode::byTruncatingTail},
};

// Hands the constraint back so that it can be given its priority inside an `activate` list, before
// it takes effect.
Ref<NSLayoutConstraint> at(NSLayoutPriority priority, Ref<NSLayoutConstraint> constraint) {
    constraint->setPriority(priority);
    return constraint;
}

View stack(NSLayoutOrientation orientation, NSLayoutAttribute alignment, const Views& views, CGFloat spacing) {
    const auto stack = make<NSStackView>();
    stack->setOrientation(orientation);
    stack->setAlignment(alignment);
    stack->setSpacing(spacing);
    // At 200 the stack gives way to a `fullWidth` view inside it, which pulls with 260.
    stack->setHuggingPriority(clinging, NSLayoutOrientation::horizontal);
    stack->setHuggingPriority(clinging, NSLayoutOrientation::vertical);
    stack->setViews(views, NSStackView::Gravity::leading);
    return stack;
}

/// `count` places of equal width, which hold the views from `first` on for as long as there are any.
View equalColumns(const Views& views, std::size_t first, std::size_t count, CGFloat spacing,
                  NSLayoutAttribute alignment) {
    Views places;
    // Runs to `count` even past the end of `views`: with 5 views in 3 columns, the second row
    // holds views 3 and 4 and a spacer, so its columns line up with the first row's. A null view
    // leaves a blank in the same way.
    for (std::size_t index = first; index < first + count; ++index) {
        const bool isTaken = index < views.size() && views[index];
        places.push_back(fullWidth(wrap(make<NSView>(), isTaken ? views[index] : spacer())));
    }
    // The row comes before the width constraints, because constraints between views can be
    // activated only once they share an ancestor.
    View line = row(places, spacing, alignment);
    // Ties each further place to the first. A count of 0 skips the loop, so `front` is not called
    // on an empty list.
    for (std::size_t index = 1; index < count; ++index)
        places[index]->widthAnchor().constraintEqualTo(places.front()->widthAnchor())->setActive(true);
    return line;
}

// The caption's fixed width makes the cells of each line start at the same position, and the
// columns share what is left.
View tableRow(std::string_view caption, const Views& cells, std::size_t first, std::size_t count) {
    return row({sized(text(caption, TextStyle::caption), {rowCaptionWidth, 0}),
                equalColumns(cells, first, count, gap, NSLayoutAttribute::centerY)});
}

}  // namespace

Ref<NSTextField> text(std::string_view string, TextStyle style, Ref<NSColor> color) {
    const TextLook& look = textLooks[static_cast<std::size_t>(style)];
    auto label = make<NSTextField>();
    // A text field is an input box by default; these four settings make a plain label of it.
    label->setEditable(false);
    label->setSelectable(false);
    label->setBezeled(false);
    label->setDrawsBackground(false);
    label->setFont(NRUKFontManager::Font(look.type, look.size));
    // A null colour picks the theme's colour for text on the background, at the strength the style
    // asks for.
    label->setTextColor(color ? color : nruk::on(NRUKThemeColorBase::background, look.level));
    label->setLineBreakMode(look.lineBreak);
    label->setStringValue(string);
    label->setContentCompressionResistancePriority(textResistance, NSLayoutOrientation::horizontal);
    return label;
}

void Box::setLook(Look look) {
    // The layer is not touched here; marking the view for display leads to `updateLayer`, which
    // applies the look.
    look_ = std::move(look);
    setNeedsDisplay();
}

void Box::updateLayer() {
    // Colours are resolved here and not in `setLook`, so a redraw after a change of appearance
    // picks up the new values. A missing colour becomes clear, and without a border colour the
    // border has no width either.
    layer().setBackgroundColor(look_.fill ? look_.fill->cgColor() : CGColor::clear());
    layer().setBorderColor(look_.border ? look_.border->cgColor() : CGColor::clear());
    layer().setBorderWidth(look_.border ? 1 : 0);
    layer().setCornerRadius(look_.radius);
}

// A size of `{}` adds no constraint and just readies the view for others. Calls add up rather than
// replace each other, so two different widths for one view would conflict.
View sized(View view, CGSize size) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (size.width > 0)
        view->widthAnchor().constraintEqualToConstant(size.width)->setActive(true);
    if (size.height > 0)
        view->heightAnchor().constraintEqualToConstant(size.height)->setActive(true);
    return view;
}

View fullWidth(View view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A wish rather than a demand: inside a card or a column of a table, the required constraints
    // around the view win and it ends up narrower than 880.
    at(stretching, view->widthAnchor().constraintEqualToConstant(pageWidth))->setActive(true);
    return view;
}

View wrap(View container, const View& content, NSEdgeInsets padding) {
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The content must be inside the container before constraints between the two can be
    // activated.
    container->addSubview(content);
    // Leading and top are exact, while trailing and bottom are lower bounds, so the container may
    // outgrow its content. The two weak constraints to 0 pull it in until the bounds stop it:
    // content 100 wide with 24 on both sides gives 148. A `fullWidth` container outweighs that
    // pull.
    NSLayoutConstraint::activate({
        content->leadingAnchor().constraintEqualTo(container->leadingAnchor(), padding.left),
        content->topAnchor().constraintEqualTo(container->topAnchor(), padding.top),
        container->trailingAnchor().constraintGreaterThanOrEqualTo(content->trailingAnchor(), padding.right),
        container->bottomAnchor().constraintGreaterThanOrEqualTo(content->bottomAnchor(), padding.bottom),
        at(clinging, container->widthAnchor().constraintEqualToConstant(0)),
        at(clinging, container->heightAnchor().constraintEqualToConstant(0)),
    });
    return container;
}

View row(const Views& views, CGFloat spacing, NSLayoutAttribute alignment) {
    return stack(NSLayoutOrientation::horizontal, alignment, views, spacing);
}

View column(const Views& views, CGFloat spacing) {
    return stack(NSLayoutOrientation::vertical, NSLayoutAttribute::leading, views, spacing);
}

View spacer() {
    // In a row it takes up the free width and pushes what follows to the far end; its height of
    // one point keeps it from adding to the row's.
    return sized(fullWidth(make<NSView>()), {0, 1});
}

View grid(std::size_t columns, const Views& views, CGFloat spacing) {
    Views rows;
    // The test for `columns > 0` also keeps the loop from running forever, since a step of 0 would
    // not advance. Seven views in 3 columns start rows at 0, 3 and 6.
    for (std::size_t first = 0; columns > 0 && first < views.size(); first += columns)
        rows.push_back(equalColumns(views, first, columns, spacing, NSLayoutAttribute::top));
    return column(rows, spacing);
}

View captioned(std::string_view caption, const View& view) {
    return column({view, text(caption, TextStyle::caption)}, gap / 2);
}

View card(const View& content, NRUKThemeColorBase family) {
    const auto box = make<Box>(Box::Look{nruk::base(family), NRUKTheme::onBackgroundExtraLight(), 12});
    // On a page of 880 points the padding leaves the content 880 - 48 = 832.
    return fullWidth(wrap(box, content, {cardPadding, cardPadding, cardPadding, cardPadding}));
}

View section(std::string_view title, std::string_view note, const View& content) {
    Views heading{text(title, TextStyle::heading)};
    // An empty note adds no label, and so no spacing under the heading.
    if (!note.empty())
        heading.push_back(text(note));
    return column({column(heading, 4), content});
}

View sections(const Views& sections) {
    return column(sections, 40);
}

View shelf(const Views& views) {
    return equalColumns(views, 0, views.size(), gap, NSLayoutAttribute::bottom);
}

View table(const std::vector<std::string>& rows, const std::vector<std::string>& columns, const Views& cells) {
    Views captions;
    for (const std::string& caption : columns)
        captions.push_back(text(caption, TextStyle::caption));
    // The captions go through `tableRow` as the cells do, with an empty row caption, so they stand
    // exactly over their columns.
    Views lines{tableRow("", captions, 0, columns.size())};
    // With 4 columns, row 2 starts at cell 8. Too few cells leave blanks at the end, and cells
    // beyond the last row are not shown.
    for (std::size_t index = 0; index < rows.size(); ++index)
        lines.push_back(tableRow(rows[index], cells, index * columns.size(), columns.size()));
    return column(lines);
}

}  // namespace Gallery
