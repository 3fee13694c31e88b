#pragma once

#include "NuvriUIKit/menus/NRUKMenu.h"
#include "platform/controls/scroll/NSScrollView.h"

namespace NuvriUIKit {

/// A menu on the rounded background of its style, which scrolls when it is higher than `maximumHight`.
class NRUKScrollMenu : public NSScrollView, public Styleable {
public:
    explicit NRUKScrollMenu(CGRect frame = {}) : NSScrollView(frame) {}

    /// The insets lie around the menu and scroll with it. They do not add to the height.
    explicit NRUKScrollMenu(NSEdgeInsets insets) : insets_(insets) {}

    NRUKMenu& menuView() const { return *menuView_; }
    NRUKMenu::Style& style() const { return menuView_->style(); }

    /// Takes effect at the next `setProperSize`.
    CGFloat maximumHight() const { return maximumHight_; }
    virtual void setMaximumHight(CGFloat height) { maximumHight_ = height; }

    /// Takes the menu's present height, up to the maximum. Until then the height is 0.
    virtual void setProperSize();

    void updateLayer() override;

protected:
    void didConstruct() override;
    virtual void setupScrollMenu();

private:
    Ref<NRUKMenu> menuView_ = make<NRUKMenu>();
    NSEdgeInsets insets_{};
    CGFloat maximumHight_ = 200;
    Ref<NSLayoutConstraint> heightConstraint_ = heightAnchor().constraintEqualToConstant(0);
};

}  // namespace NuvriUIKit
