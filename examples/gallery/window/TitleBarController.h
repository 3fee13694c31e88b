/*
 * Declares the title bar's parts: a view with the library's name, and a controller for the two
 * application-wide switches.
 */
#pragma once

#include "NuvriUIKit/buttons/NRUKCheckBox.h"
#include "NuvriUIKit/menus/controllers/ContentViewControllerBase.h"
#include "examples/gallery/Kit.h"
#include "platform/core/NotificationCenter.h"
#include "platform/views/NSNib.h"

namespace Gallery {

class Wordmark final : public NSView {
public:
    Wordmark();
};

/// The library's name, and the switches for the appearance and the layout direction.
class TitleBarController final : public TitleBarBackgroundControllerBase, public NSNibOwner {
public:
    // Called after the new direction is in force. The owner must set it before the right-to-left
    // box can be used.
    Callback<void()> directionDidChange;

private:
    void connectOutlet(std::string_view identifier, Ref<NSObject> object) override;
    void viewDidLoad() override;

    void toggleDark();
    void toggleRightToLeft();
    void updateSwitches();

    Ref<NRUKCheckBox> dark_;
    Ref<NRUKCheckBox> rightToLeft_;
    Ref<NSObservation> appearanceObservation_;
};

}  // namespace Gallery
