#include "NuvriUIKit/menus/NRUKDropdownMenu.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/menus/NRUKScrollMenu.h"
#include "platform/graphics/NSImage.h"
#include "platform/views/NSApplication.h"

#include <vector>

namespace NuvriUIKit {
namespace {

constexpr CGFloat contentSpacing = 8;

/// Passes the state of the control that it sits in on to its subviews.
class NRUKCursorResponderProxyView final : public NSView, public NRUKCursorResponder {
public:
    void stateChanged(NRUKStatefulViewStates state) override {
        for (const auto& view : std::vector(subviews()))
            if (auto* responder = as<NRUKCursorResponder>(view))
                responder->stateChanged(state);
    }
};

}  // namespace

void NRUKDropdownMenu::Style::apply(NRUKStatefulLabel::Fonts font) {
    const Ref dropdown = component();
    if (NRUKStatefulLabel* label = dropdown ? dropdown->firstTitleLabel() : nullptr)
        label->style().apply(std::move(font));
}

NRUKDropdownMenu::NRUKDropdownMenu(CGRect frame)
    : NRUKPopupButton(frame), scrollView_(make<NRUKScrollMenu>()), labelView_(make<NRUKStatefulLabel>()),
      leadingView_(make<NRUKCursorResponderProxyView>()), imageView_(make<NRUKStatefulImageView>()),
      style_(make<Style>(&scrollView_->style())) {
    style_->setComponent(this);
}

void NRUKDropdownMenu::setupPopupButton() {
    NRUKPopupButton::setupPopupButton();
    setAccessibilityRole(NSAccessibilityRole::comboBox);
    setMenuWidth(MenuWidth::asContent());
    for (const auto axis : {NSLayoutOrientation::horizontal, NSLayoutOrientation::vertical})
        imageView_->setContentCompressionResistancePriority(NSLayoutPriorities::required, axis);
    stackStyle().apply({.contentSpacing = contentSpacing});
    insert(leadingView_, InsertMode::append, NSStackView::Gravity::leading);
    insert(labelView_, InsertMode::append, NSStackView::Gravity::leading);
    labelView_->setContentCompressionResistancePriority(NSLayoutPriorities::defaultLow,
                                                        NSLayoutOrientation::horizontal);

    menuView().setSelectedItemChangedCallback(weakly(this, &NRUKDropdownMenu::optionPicked));
    setPopupViewCreator(weakly(this, &NRUKDropdownMenu::makePopupView));
    updateContent();
}

NRUKMenu& NRUKDropdownMenu::menuView() const {
    return scrollView_->menuView();
}

void NRUKDropdownMenu::setPlaceholderString(std::string placeholder) {
    placeholderString_ = std::move(placeholder);
    updateContent();
}

void NRUKDropdownMenu::setSelectedOption(Ref<Option> option) {
    selectedOption_ = std::move(option);
    menuView().select(selectedOption());
    updateContent();
}

void NRUKDropdownMenu::setStaticContent(StaticContent content) {
    staticContent_ = std::move(content);
    updateContent();
}

void NRUKDropdownMenu::updateContent() {
    const std::string title =
        staticTitle().value_or(selectedOption_ ? selectedOption_->alternativeName() : placeholderString_);
    if (title != labelView_->stringValue()) {
        labelView_->setString(title);
        NSAccessibility::post(this, NSAccessibilityNotification::titleChanged);
    }
    updateLeadingView();
    updateContentState();
}

void NRUKDropdownMenu::updateLeadingView() {
    const Option* option = staticImageIcon() || staticVectorIcon() ? nullptr : selectedOption();
    const Ref<NSView> custom = option ? option->leadingView() : nullptr;
    const Ref<NSImage> image = option ? option->icon() : staticImageIcon();
    const Ref<NRUKVectorImage> vector = option ? option->vectorIcon() : staticVectorIcon();

    imageView_->setAssets(image ? std::optional(NRUKAssetSettings{.assets = image}) : std::nullopt);
    imageView_->setVectorImage(vector);
    emplaceContentView(*leadingView_, custom ? custom : Ref<NSView>(imageView_), {.removeCurrent = true});
    leadingView_->setHidden(!custom && !image && !vector);
}

void NRUKDropdownMenu::reloadOptionData() {
    updateContent();
    menuView().reloadOptionData();
}

void NRUKDropdownMenu::updateButtonStyle(Control::Style style, Control::Size size, NRUKThemeColorBase onBackground) {
    NRUKPopupButton::updateButtonStyle(style, size, onBackground);
    imageView_->updateButtonStyle(style, size, onBackground);
}

void NRUKDropdownMenu::refreshOptions() {
    if (menuItemsCreator_)
        menuView().setOptions(menuItemsCreator_());
}

void NRUKDropdownMenu::mouseDown(const NSEvent& event) {
    if (!heeds(event))
        return;
    refreshOptions();
    hasFreshOptions_ = true;
    if (menuView().hasContent())
        NRUKPopupButton::mouseDown(event);
}

void NRUKDropdownMenu::mouseUp(const NSEvent& event) {
    NRUKPopupButton::mouseUp(event);
    hasFreshOptions_ = false;
}

// A press whose release never came, because the drop-down left its window meanwhile, leaves no fresh options behind
// for an opening by key or by an assistive tool.
bool NRUKDropdownMenu::takeFreshOptions() {
    const NSEvent* event = NSApplication::shared().currentEvent();
    return std::exchange(hasFreshOptions_, false) && event && event->type == NSEvent::Type::leftMouseUp;
}

void NRUKDropdownMenu::performAction() {
    const Ref keep = this;
    if (!takeFreshOptions() && !isOpen())
        refreshOptions();
    if (menuView().hasContent())
        NRUKPopupButton::performAction();
}

Ref<NSView> NRUKDropdownMenu::makePopupView() {
    scrollView_->setProperSize();
    return scrollView_;
}

void NRUKDropdownMenu::optionPicked(Option& option) {
    NRUKDropdownMenu::setSelectedOption(&option);
    hideMenu();
    selectedItemChangedCallback_(option);
}

}  // namespace NuvriUIKit
