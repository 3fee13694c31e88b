#pragma once

#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/views/NSView.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What the pages are built from. A view takes its own size at the leading edge of its place, unless it is `fullWidth`:
///
///     View switchesPage() {
///         return sections({
///             section("Sizes", "A switch matches the text beside it.", card(samples(sizes, makeSwitch))),
///             section("States", "", card(matrix(styles, states, makeSwitchInState))),
///         });
///     }
namespace Gallery {

using namespace NuvriUIKit;

using View = Ref<NSView>;
using Views = std::vector<View>;

/// Values to show, each with its caption: `const Cases<Size> sizes{{"Small", Size::small}, {"Large", Size::large}};`
template <class Value> using Cases = std::vector<std::pair<std::string, Value>>;

inline constexpr CGFloat pageWidth = 880;
inline constexpr CGFloat gap = 16;

enum class TextStyle { title, heading, lead, body, strong, caption };

/// Without a colour, in the one that suits the style. A lead and body text wrap; the rest is cut short.
Ref<NSTextField> text(std::string_view string, TextStyle style = TextStyle::body, Ref<NSColor> color = {});

/// A plain rectangle in colours that follow the appearance.
class Box : public NSView {
public:
    struct Look {
        Ref<NSColor> fill{};
        Ref<NSColor> border{};
        CGFloat radius{};
    };

    explicit Box(CGRect frame = {}) : NSView(frame) {}
    void init(Look look) { setLook(std::move(look)); }

    void setLook(Look look);

    bool wantsUpdateLayer() const override { return true; }
    void updateLayer() override;

private:
    Look look_;
};

/// These two constrain the view and hand it back. A side of 0 is left to the view.
View sized(View view, CGSize size);
View fullWidth(View view);

/// Adds `content` at the top and the leading edge of `container`, which then is just large enough for it.
View wrap(View container, const View& content, NSEdgeInsets padding = {});

/// Side by side, lined up in the middle or in another vertical attribute.
View row(const Views& views, CGFloat spacing = gap, NSLayoutAttribute alignment = NSLayoutAttribute::centerY);
View column(const Views& views, CGFloat spacing = gap);

/// Keeps what follows it in a row at the trailing edge.
View spacer();

/// Equal columns across the full width, filled row by row.
View grid(std::size_t columns, const Views& views, CGFloat spacing = gap);

/// The view over its caption.
View captioned(std::string_view caption, const View& view);

/// A rounded panel of the full width, in a family's colour.
View card(const View& content, NRUKThemeColorBase family = NRUKThemeColorBase::surface);

/// A heading and a sentence, which may be empty, over the content.
View section(std::string_view title, std::string_view note, const View& content);
View sections(const Views& sections);

/// One row of equal columns across the full width, in which the views stand on one line, as captioned ones should.
View shelf(const Views& views);

/// A table with captions along the top and down the leading side; `cells` go row by row, and may be none.
View table(const std::vector<std::string>& rows, const std::vector<std::string>& columns, const Views& cells);

/// A shelf of captioned views, one for each case: `makeView(value)`.
template <class Value, class MakeView> View samples(const Cases<Value>& cases, MakeView makeView) {
    Views views;
    for (const auto& [caption, value] : cases)
        views.push_back(captioned(caption, makeView(value)));
    return shelf(views);
}

/// A table with a view for each pair of cases: `makeView(rowValue, columnValue)`.
template <class Row, class Column, class MakeView>
View matrix(const Cases<Row>& rows, const Cases<Column>& columns, MakeView makeView) {
    const auto captionsOf = [](const auto& cases) {
        std::vector<std::string> captions;
        captions.reserve(cases.size());
        for (const auto& each : cases)
            captions.push_back(each.first);
        return captions;
    };
    Views cells;
    for (const auto& down : rows)
        for (const auto& across : columns)
            cells.push_back(makeView(down.second, across.second));
    return table(captionsOf(rows), captionsOf(columns), cells);
}

}  // namespace Gallery
