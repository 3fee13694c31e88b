/*
 * Fills a page with drop-downs, popup buttons, menus that stand in the page itself, and a table
 * whose cells react to the pointer. Menu data starts as a list of Entry values; optionsOf() wraps
 * each in an EntryOption, the object through which a menu reads the name, icon, views and state.
 * The functions that list options make new option objects at each call, so a drop-down and a
 * standing menu with the same commands share none. Samples select by position in those lists, so
 * reordering a list changes what is selected.
 */
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/menus/NRUKDropdownMenu.h"
#include "NuvriUIKit/menus/NRUKScrollMenu.h"
#include "NuvriUIKit/menus/scrolling/NRUKNSScrollView+Extensions.h"
#include "NuvriUIKit/menus/scrolling/NRUKTableCellViewWithHover.h"
#include "examples/gallery/Kit.h"

namespace Gallery {
namespace {

using Options = NRUKMenu::Options;
using Types = NRUKDropdownMenuOptionsTypes;

constexpr CGFloat columnWidth = 248;
constexpr int longListLength = 10000;

// One row of a menu as plain data. Designated initialisers must follow the order of the fields, so
// moving a field can break the lists below; a field left out keeps its default, which gives an
// enabled item with a name and nothing else.
struct Entry {
    std::string name{};
    Types type = Types::item;
    Ref<NRUKVectorImage> icon{};
    /// Shows at the end of the row.
    std::string hint{};
    Ref<NSColor> swatch{};
    bool enabled = true;
    // Null for an ordinary row; plans() sets it to supply the whole row as a view.
    Ref<NRUKStatefulView> view{};
};

// Presents its own copy of an Entry through the interface that menus read, so the list it was made
// from may go away.
class EntryOption final : public NSObject, public NRUKDropdownMenuOptionsProtocol {
public:
    explicit EntryOption(Entry entry) : entry_(std::move(entry)) {}

    Types type() const override { return entry_.type; }
    // The name doubles as the identifier, so names should differ within one menu. A separator has
    // an empty name, and no list here has more than one.
    AnyHashable identifier() const override { return entry_.name; }
    std::string name() const override { return entry_.name; }
    NRUKAccessibilityIdentifier accessibilityId() const override { return "option." + entry_.name; }
    bool enabled() const override { return entry_.enabled; }
    // Hands out the same stored view at each call, unlike the two functions below, which build a
    // new one. A view has one parent at a time, so two menus must not share an option that carries
    // a view; plans() is therefore called once for each menu.
    Ref<NRUKStatefulView> view() const override { return entry_.view; }
    Ref<NRUKVectorImage> vectorIcon() const override { return entry_.icon; }

    View leadingView() const override {
        // A radius of 7 is half of the side of 14, which makes the square a disc.
        return entry_.swatch ? sized(make<Box>(Box::Look{.fill = entry_.swatch, .radius = 7}), {14, 14}) : nullptr;
    }

    View trailingView() const override {
        if (entry_.hint.empty())
            return nullptr;
        View hint = text(entry_.hint, TextStyle::caption, NRUKTheme::onDesktopMenuSecondary());
        // Hugging strongly along the row keeps the hint near its natural width, so spare room goes
        // to whatever hugs less.
        hint->setContentHuggingPriority(NSLayoutPriorities::defaultHigh, NSLayoutOrientation::horizontal);
        return hint;
    }

private:
    Entry entry_;
};

// Keeps the order, and gives headers and separators a position too: in cities(), 0 is "Europe", 1
// is "Lisbon" and 2 is "Oslo".
Options optionsOf(const std::vector<Entry>& entries) {
    Options options;
    for (const Entry& entry : entries)
        options.push_back(make<EntryOption>(entry));
    return options;
}

/// A row of the host's own, with a second line.
class DetailRow final : public NRUKStatefulView {
public:
    void init(std::string_view title, std::string_view detail) {
        const View lines = column({text(title, TextStyle::strong, NRUKTheme::onDesktopMenu()),
                                   text(detail, TextStyle::caption, NRUKTheme::onDesktopMenuSecondary())},
                                  2);
        emplaceContentView(*this, lines, {.insets = {8, 24, 8, 24}});
        setAccessibilityRole(NSAccessibilityRole::menuItem);
        // The label holds the title alone; the second line is not part of it.
        setAccessibilityLabel(std::string(title));
    }

    void updateLayer() override {
        // Selection decides the colour only in the normal state. In any other state the extra
        // light colour wins, so a selected row under the pointer looks like any other row there.
        const Ref resting = isSelected() ? NRUKTheme::onDesktopMenuLight() : NSColor::clear();
        layer().setBackgroundColor(
            (state() == States::normal ? resting : NRUKTheme::onDesktopMenuExtraLight())->cgColor());
    }
};

Options cities() {
    return optionsOf({
        {"Europe", Types::header},
        {"Lisbon"},
        {"Oslo"},
        {.type = Types::separator},
        {"Asia", Types::header},
        {"Seoul"},
        {.name = "Ulaanbaatar", .enabled = false},
    });
}

Options commands() {
    return optionsOf({
        {.name = "Search", .icon = NRUKVectorImage::ic24Search(), .hint = "Ctrl+F"},
        {.name = "Schedule", .icon = NRUKVectorImage::ic24Calendar(), .hint = "Ctrl+D"},
        {.type = Types::separator},
        {.name = "Show", .icon = NRUKVectorImage::ic24ToggleVisibilityOn()},
        {.name = "Hide", .icon = NRUKVectorImage::ic24ToggleVisibilityOff()},
    });
}

Options priorities() {
    return optionsOf({
        {.name = "Urgent", .swatch = NRUKTheme::critical()},
        {.name = "Soon", .swatch = NRUKTheme::attention()},
        {.name = "Whenever", .swatch = NRUKTheme::success()},
    });
}

Options plans() {
    // The name is given twice: to the row, which shows it, and to the Entry, which needs it as the
    // identifier.
    const auto plan = [](const char* name, const char* detail) {
        return Entry{.name = name, .view = make<DetailRow>(name, detail)};
    };
    return optionsOf({plan("Personal", "One device"), plan("Family", "Up to six devices"),
                      plan("Business", "Any number of devices")});
}

Options rooms() {
    Options options;
    for (int number = 1; number <= longListLength; ++number)
        options.push_back(make<EntryOption>(Entry{"Room " + std::to_string(number)}));
    return options;
}

View inThirds(const Views& views) {
    return grid(3, views, 2 * gap);
}

// An index has to be below options.size(), as it is not checked here. Without one the selected
// option is null; dropdown("", commands(), 1) starts on "Schedule".
Ref<NRUKDropdownMenu> dropdown(std::string placeholder, const Options& options, std::optional<std::size_t> index = {}) {
    auto control = make<NRUKDropdownMenu>();
    control->setPlaceholderString(std::move(placeholder));
    control->setOptions(options);
    control->setSelectedOption(index ? options[*index] : nullptr);
    sized(control, {columnWidth, 0});
    return control;
}

View dropdowns() {
    const auto lazy = dropdown("Choose a room", {});
    // Passes the function itself and does not call it, so building the page makes none of the
    // 10000 options.
    lazy->setMenuItemsCreator(rooms);
    const auto fixed = dropdown("", commands());
    fixed->setStaticContent({.title = "Actions", .vector = NRUKVectorImage::ic24ControlsMoreHoriz()});
    return card(inThirds({
        captioned("Headers and a separator", dropdown("Choose a city", cities())),
        captioned("Icons", dropdown("", commands(), 1)),
        captioned("Leading views", dropdown("", priorities(), 0)),
        captioned("Rows of the host's own", dropdown("Choose a plan", plans())),
        captioned("Ten thousand options, made on opening", lazy),
        captioned("Static title and icon", fixed),
    }));
}

View popupButton(bool opensDownwards, bool enabled) {
    const auto button = make<NRUKPopupButton>();
    button->insert(NRUKStackContentWrapper::label("Details"), NRUKStackButton::InsertMode::append,
                   NSStackView::Gravity::leading);
    button->setScrollsDownwards(opensDownwards);
    button->setEnabled(enabled);
    // Runs whenever a popup view is asked for and builds a new panel each time. It captures
    // nothing, so it does not depend on the button or on this call.
    button->setPopupViewCreator([] {
        const View note = text("Any view can go here. Escape or a click outside closes it.", TextStyle::body,
                               NRUKTheme::onDesktopMenu());
        View panel = make<Box>(Box::Look{.fill = NRUKTheme::desktopMenu(), .radius = 8});
        // The note is narrowed by the padding on both sides, so that the panel comes out as wide
        // as the button: with a gap of 12 it would be 224 + 12 + 12 = 248.
        emplaceContentView(*panel, sized(note, {columnWidth - 2 * gap, 0}), {.padding = gap});
        return panel;
    });
    return sized(button, {columnWidth, 0});
}

View popupButtons() {
    return card(inThirds({
        captioned("Opens below", popupButton(true, true)),
        captioned("Opens above", popupButton(false, true)),
        captioned("Disabled", popupButton(true, false)),
    }));
}

View scrollMenu(const Options& options, std::size_t marked) {
    const auto menu = make<NRUKScrollMenu>();
    menu->menuView().setOptions(options);
    // Selects by the address of an option, so it must be one of the objects handed to setOptions()
    // just before; a second call of cities() would give equal names but other objects. marked must
    // be below options.size().
    menu->menuView().select(options[marked].get());
    sized(menu, {columnWidth, 0});
    menu->setProperSize();
    return menu;
}

View menus() {
    return card(inThirds({scrollMenu(cities(), 2), scrollMenu(commands(), 1), scrollMenu(plans(), 1)}),
                NRUKThemeColorBase::background);
}

// A row with a title, and a second text that appears only while the cell is out of its normal
// state. The two texts are member initialisers, so they exist before the constructor puts them
// into the row.
class HoverCell final : public NRUKTableCellViewWithHover {
public:
    static constexpr const char* kind = "HoverCell";

    HoverCell() {
        // The table looks for reusable cells by this identifier; without it makeView() in
        // HoverTable could not find them.
        setIdentifier(kind);
        emplaceContentView(*this, row({title_, spacer(), action_}), {.insets = {.left = gap, .right = 2 * gap}});
        action_->setHidden(true);
    }

    void setTitle(std::string_view title) { title_->setStringValue(title); }
    // Complements the constructor, which hides the text at first because no change of state has
    // been reported yet.
    void stateDidChange(States state) override { action_->setHidden(state == States::normal); }

    void updateLayer() override {
        layer().setCornerRadius(6);
        layer().setBackgroundColor(
            (state() == States::hover ? NRUKTheme::onSurfaceExtraLight() : NSColor::clear())->cgColor());
    }

private:
    Ref<NSTextField> title_ = text("", TextStyle::strong);
    View action_ = text("Under the pointer", TextStyle::caption, NRUKTheme::accent());
};

// Acts as its own data source, so the number of rows, their height and their cells are all decided
// here.
class HoverTable final : public NSTableView, public NSTableViewDataSource {
public:
    void setFrame(CGRect frame) override {
        NSTableView::setFrame(frame);
        // Keeps the single column as wide as the table, so the rows and their highlights follow
        // each resize.
        setWidthOfColumn(0, frame.width());
    }

    std::size_t numberOfRows(NSTableView&) override { return 200; }
    CGFloat heightOfRow(NSTableView&, std::size_t) override { return 36; }

    View viewFor(NSTableView&, std::size_t, std::size_t index) override {
        // A cell that has scrolled out of view may come back for another row, and null means that
        // there is none to reuse. The title is therefore set on both paths, or a reused cell would
        // show its former invoice. Row 0 reads "Invoice 1001" and row 199 "Invoice 1200".
        Ref cell = as<HoverCell>(makeView(HoverCell::kind));
        if (!cell)
            cell = make<HoverCell>();
        cell->setTitle("Invoice " + std::to_string(1001 + index));
        return cell;
    }
};

View hoverTable() {
    const auto list = make<HoverTable>();
    setupSingleColumnTable(*list);
    // With the lowest priorities the table neither resists being narrowed nor holds on to its own
    // width, so its surroundings decide how wide it is.
    list->setContentCompressionResistancePriority(1, NSLayoutOrientation::horizontal);
    list->setContentHuggingPriority(1, NSLayoutOrientation::horizontal);
    list->setDataSource(list.get());
    const auto scrollView = make<NSScrollView>();
    emplaceContentView(setupScrollerAndDocumentView(*scrollView, {.withVerticalScroller = true}), list);
    // 162 is four and a half rows of 36, so a row cut in half hints that the list goes on.
    return card(fullWidth(sized(scrollView, {0, 162})));
}

}  // namespace

View menusPage() {
    return sections({
        section("Drop-down", "Pick with the pointer, or with the arrow keys and Return.", dropdowns()),
        section("Popup button", "Shows any view in a window of its own.", popupButtons()),
        section("Menu", "What a drop-down opens can also stand in a window.", menus()),
        section("Hover cells", "A table under the overlay scroller, whose cells know where the pointer is.",
                hoverTable()),
    });
}

}  // namespace Gallery
