#pragma once

#include "NuvriUIKit/menus/NRUKMenu.h"
#include "NuvriUIKit/menus/NRUKPopupButton.h"

#include <optional>
#include <string>
#include <utility>

namespace NuvriUIKit {

/// A popup button that shows the selected one of a list of options, and opens a menu of them all. A menu without
/// options does not open.
class NRUKDropdownMenu : public NRUKPopupButton {
public:
    using Option = NRUKMenu::Option;
    using Options = NRUKMenu::Options;

    class Style final : public ComponentStyle<NRUKDropdownMenu> {
    public:
        explicit Style(Ref<NRUKMenu::Style> menu) : menu_(std::move(menu)) {}

        NRUKMenu::Style& menu() const { return *menu_; }

        /// The fonts of the button's title.
        void apply(NRUKStatefulLabel::Fonts font);

    private:
        Ref<NRUKMenu::Style> menu_;
    };

    /// What the button shows whatever is selected. Either icon wins over the option's, and the vector over the image.
    struct StaticContent {
        std::optional<std::string> title{};
        Ref<NSImage> image{};
        Ref<NRUKVectorImage> vector{};
    };

    explicit NRUKDropdownMenu(CGRect frame = {});

    Style& style() const { return *style_; }
    NRUKMenu& menuView() const;

    /// The title while nothing is selected.
    const std::string& placeholderString() const { return placeholderString_; }
    virtual void setPlaceholderString(std::string placeholder);

    /// Setting it tells nobody.
    Option* selectedOption() const { return selectedOption_.get(); }
    virtual void setSelectedOption(Ref<Option> option);

    const std::optional<std::string>& staticTitle() const { return staticContent_.title; }
    const Ref<NSImage>& staticImageIcon() const { return staticContent_.image; }
    const Ref<NRUKVectorImage>& staticVectorIcon() const { return staticContent_.vector; }
    virtual void setStaticContent(StaticContent content);

    /// If set, its answer replaces the options each time the menu is about to open.
    const Callback<Options()>& menuItemsCreator() const { return menuItemsCreator_; }
    virtual void setMenuItemsCreator(Callback<Options()> creator) { menuItemsCreator_ = std::move(creator); }

    /// Told after a pick, when the window has closed.
    const NRUKMenu::PickCallback& selectedItemChangedCallback() const { return selectedItemChangedCallback_; }
    virtual void setSelectedItemChangedCallback(NRUKMenu::PickCallback callback) {
        selectedItemChangedCallback_ = std::move(callback);
    }

    /// These edit the menu and leave the selection alone.
    virtual void setOptions(Options options) { menuView().setOptions(std::move(options)); }
    virtual void prepend(Ref<Option> option) { menuView().prepend(std::move(option)); }
    virtual void append(Ref<Option> option) { menuView().append(std::move(option)); }
    virtual void remove(const Option& option) { menuView().remove(option); }

    /// Has the button read the selected option again; `reloadOptionData` has the rows read theirs as well.
    virtual void updateContent();
    virtual void reloadOptionData();

    void updateButtonStyle(Control::Style style, Control::Size size, NRUKThemeColorBase onBackground) override;
    void performAction() override;
    void mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

protected:
    void setupPopupButton() override;

private:
    void updateLeadingView();
    void refreshOptions();
    bool takeFreshOptions();
    Ref<NSView> makePopupView();
    void optionPicked(Option& option);

    std::string placeholderString_;
    Ref<Option> selectedOption_;
    StaticContent staticContent_;
    Callback<Options()> menuItemsCreator_;
    NRUKMenu::PickCallback selectedItemChangedCallback_;
    Ref<NRUKScrollMenu> scrollView_;
    Ref<NRUKStatefulLabel> labelView_;
    Ref<NSView> leadingView_;
    Ref<NRUKStatefulImageView> imageView_;
    Ref<Style> style_;
    /// The options were fetched at the start of the click that is under way.
    bool hasFreshOptions_ = false;
};

}  // namespace NuvriUIKit
