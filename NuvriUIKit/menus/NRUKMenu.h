#pragma once

#include "NuvriUIKit/foundation/views/NRUKFillView.h"
#include "NuvriUIKit/menus/NRUKDropdownMenuOptionsProtocol.h"
#include "NuvriUIKit/style/components/NRUKSeparatorStyles.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace NuvriUIKit {

class NRUKMenuDataSourceAndDelegate;
class NRUKMenuItem;
class NRUKScrollMenu;
class NSEventMonitor;
class NSTableView;

/// Lists options as rows, and reports the one that the user picks by a click, Return, Enter or Space. The arrow keys
/// move a highlight over all rows, and the selection mark goes with it. A menu that has a window to itself takes that
/// window's keys; any other gets them while one of its rows has the focus.
class NRUKMenu : public NRUKFillView {
public:
    using Option = NRUKDropdownMenuOptionsProtocol;
    using Options = std::vector<Ref<Option>>;
    using PickCallback = Callback<void(Option&)>;

    class Style;

    /// In a stack all rows exist at once, and the menu is as wide as they need. In a table only the rows in sight
    /// exist, and they are as wide as the menu is made.
    class InternalStructure {
    public:
        /// A stack for at most that many options, and a table for more.
        static constexpr InternalStructure automatic(std::ptrdiff_t mostStacked) { return {mostStacked}; }
        static constexpr InternalStructure table() { return {-1}; }
        static constexpr InternalStructure stack() { return {std::numeric_limits<std::ptrdiff_t>::max()}; }

        constexpr bool stacks(std::size_t count) const { return std::cmp_less_equal(count, mostStacked_); }

        bool operator==(const InternalStructure&) const = default;

    private:
        constexpr InternalStructure(std::ptrdiff_t mostStacked) : mostStacked_(mostStacked) {}

        std::ptrdiff_t mostStacked_;
    };

    explicit NRUKMenu(CGRect frame = {});

    Style& style() const { return *menuStyle_; }

    /// Told after each pick, also of the option that was marked already.
    const PickCallback& selectedItemChangedCallback() const { return selectedItemChangedCallback_; }
    virtual void setSelectedItemChangedCallback(PickCallback callback) {
        selectedItemChangedCallback_ = std::move(callback);
    }

    /// The gap between rows.
    CGFloat spacing() const { return spacing_; }
    virtual void setSpacing(CGFloat spacing);

    InternalStructure internalStructure() const { return internalStructure_; }
    virtual void setInternalStructure(InternalStructure structure);

    const Options& options() const;
    bool hasContent() const { return !options().empty(); }

    /// Each edit clears the highlight and rebuilds the rows. The mark stays with its option.
    virtual void setOptions(Options options);
    virtual void prepend(Ref<Option> option);
    virtual void append(Ref<Option> option);

    /// Removes the first option that has the same type and identifier.
    virtual void remove(const Option& option);

    /// Marks the rows that have the option's identifier and gives the focus to one of them, or clears the mark.
    virtual void select(const Option* option);

    /// For the owner to call when the menu's window has closed: the rows drop their marks and their hover.
    virtual void didClose();

    /// Has the standard rows read their options and the style again.
    virtual void reloadOptionData();

    /// The standard row or the option's own view. A table has none for a row out of sight, unless told to make it.
    NRUKStatefulView* rowView(std::size_t index, bool makeIfNecessary) const;

    void setFrame(CGRect frame) override;
    void keyDown(const NSEvent& event) override;

protected:
    void viewDidMoveToWindow() override;

private:
    friend NRUKMenuDataSourceAndDelegate;

    NSTableView* table() const;
    void optionsDidChange();
    void rebuildContent();
    void switchStructure(bool toStack);
    void applySpacing();
    void configure(NRUKMenuItem& item, const Ref<Option>& option);
    std::vector<std::size_t> existingRows() const;

    void mark(const Option* option);
    void pick(const Ref<Option>& option);
    std::optional<std::size_t> markedIndex() const;

    void moveHighlight(bool downwards);
    void showHighlight();
    void focusRow(std::size_t index);
    void takeStrayKeys();

    Ref<Style> menuStyle_;
    Ref<NRUKMenuDataSourceAndDelegate> manager_;
    Ref<NSView> container_;
    Ref<NSEventMonitor> keyMonitor_;
    PickCallback selectedItemChangedCallback_;
    CGFloat spacing_ = 0;
    InternalStructure internalStructure_ = InternalStructure::automatic(7);
    /// The highlight.
    std::optional<std::size_t> selectionIndex_;
};

/// In both kinds of change, what is absent stays as it is.
class NRUKMenu::Style final : public ComponentStyle<NRUKMenu> {
public:
    /// Painted by the scroll menu around the menu, when that is next displayed.
    struct Background {
        std::optional<NRUKCornerSettings> cornerSettings{};
        Ref<NSColor> backgroundColor{};
    };

    /// Shows after the next edit or `reloadOptionData`.
    struct Rows {
        std::optional<NRUKStatefulSettings<NSColor>> itemColorSettings{};
        std::optional<NRUKStatefulSettings<NRUKFontSettings>> itemFontSettings{};
        std::optional<NRUKStatefulSettings<NRUKFontSettings>> itemHeaderFontSettings{};
        std::optional<CGFloat> itemRowHeight{};
        Ref<NSColor> separatorColor{};
        std::optional<CGFloat> separatorLineWidth{};
        std::optional<NRUKSeparatorStyles> separatorStyle{};
    };

    Style();

    void apply(const Background& background);
    void apply(const Rows& rows);

private:
    friend NRUKMenu;
    friend NRUKMenuDataSourceAndDelegate;
    friend NRUKScrollMenu;

    NRUKStatefulSettings<NSColor> itemColorSettings_;
    NRUKStatefulSettings<NRUKFontSettings> itemFontSettings_;
    NRUKStatefulSettings<NRUKFontSettings> itemHeaderFontSettings_;
    CGFloat itemRowHeight_;
    Ref<NSColor> separatorColor_;
    CGFloat separatorLineWidth_;
    NRUKSeparatorStyles separatorStyle_;
    NRUKCornerSettings cornerSettings_;
    Ref<NSColor> backgroundColor_;
};

/// Makes a table a plain list: no gaps, and one column as wide as the table is now.
void setupSingleColumnTable(NSTableView& table);

}  // namespace NuvriUIKit
