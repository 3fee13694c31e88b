#pragma once

#include "NuvriUIKit/buttons/NRUKFieldComponentProtocol.h"
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "platform/views/events/NSEvent.h"

#include <optional>
#include <utility>

namespace NuvriUIKit {

class NRUKAccessoriesArrowView;
class NRUKAttachedWindowDisplayer;

/// A field with a disclosure arrow that shows a view of the host's in a window attached to it. The window takes the
/// keyboard, and closes on Escape, on a click outside it and when the button loses the focus.
class NRUKPopupButton : public NRUKStackButton, public NRUKFieldComponentProtocol {
public:
    /// How wide the shown view may be. A limit that is absent is the button's width at the time of opening.
    struct MenuWidth {
        std::optional<CGFloat> minimum{};
        std::optional<CGFloat> maximum{};

        static constexpr MenuWidth limitWidth(CGFloat minimum, CGFloat maximum) { return {minimum, maximum}; }
        static constexpr MenuWidth asContent(std::optional<CGFloat> minimum = {}) { return {minimum, 99999}; }
        static constexpr MenuWidth asButton() { return {}; }

        bool operator==(const MenuWidth&) const = default;
    };

    explicit NRUKPopupButton(CGRect frame = {});

    MenuWidth menuWidth() const { return menuWidth_; }
    virtual void setMenuWidth(MenuWidth width) { menuWidth_ = width; }

    /// Whether the window opens below the button, or above it.
    bool scrollsDownwards() const { return scrollsDownwards_; }
    virtual void setScrollsDownwards(bool downwards) { scrollsDownwards_ = downwards; }

    /// Asked at each opening. Without a view nothing opens.
    const Callback<Ref<NSView>()>& popupViewCreator() const { return popupViewCreator_; }
    virtual void setPopupViewCreator(Callback<Ref<NSView>()> creator) { popupViewCreator_ = std::move(creator); }

    /// Told just before the window opens.
    const Callback<void()>& menuOpenedCallback() const { return menuOpenedCallback_; }
    virtual void setMenuOpenedCallback(Callback<void()> callback) { menuOpenedCallback_ = std::move(callback); }

    /// Told in a later turn of the run loop, however the window closed.
    const Callback<void()>& menuClosedCallback() const { return menuClosedCallback_; }
    virtual void setMenuClosedCallback(Callback<void()> callback) { menuClosedCallback_ = std::move(callback); }

    virtual void hideMenu();

    /// Pressed for as long as the window is open, unless the button is disabled.
    States state() const override;
    void stateChanged(States state) override;

    /// Opens the window.
    void performAction() override;

    void mouseDown(const NSEvent& event) override;
    bool resignFirstResponder() override;
    bool accessibilityPerformPress() override { return performUserActionUnasked(); }
    bool isAccessibilityExpanded() const override { return isOpen(); }
    void setAccessibilityExpanded(bool expanded) override;

protected:
    void didConstruct() override;

    /// An override calls this first.
    virtual void setupPopupButton();

    bool isOpen() const;

    /// False while the button is disabled, and for the very event that closed the window.
    bool heeds(const NSEvent& mouseDown) const { return isEnabled() && menuClosedEvent_ != mouseDown; }

private:
    void constrainWidth(NSView& view);
    void menuWindowDidClose(const NSEvent* event);
    void updateArrowAngle();

    MenuWidth menuWidth_;
    bool scrollsDownwards_ = true;
    NSLayoutConstraints menuWidthConstraints_;
    std::optional<NSEvent> menuClosedEvent_;
    Ref<NRUKAccessoriesArrowView> arrowView_;
    Callback<Ref<NSView>()> popupViewCreator_;
    Callback<void()> menuOpenedCallback_;
    Callback<void()> menuClosedCallback_;
    Ref<NRUKAttachedWindowDisplayer> menuDisplayer_;
};

}  // namespace NuvriUIKit
