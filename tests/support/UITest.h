#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/headless/Headless.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"

#include <gmock/gmock.h>

#include <ostream>

namespace NuvriUIKit {

using namespace std::chrono_literals;

/// A test with a headless desktop, on which `window` is shown and key: 400 by 300 points, white, and empty.
class UITest : public testing::Test {
protected:
    /// Subclasses may choose another class of window.
    explicit UITest(Ref<NSWindow> (*makeWindow)(CGRect) = [](CGRect frame) { return make<NSWindow>(frame); });

    /// Fails the test if the window's constraints conflict, unless it has said that they may.
    void TearDown() override;
    bool allowsConflicts = false;

    NSView& content() const { return *window->contentView(); }

    /// Adds a view that is laid out by its frame.
    template <class View> Ref<View> place(Ref<View> view, CGRect frame, NSView* superview = nullptr) {
        placeView(view, frame, superview ? *superview : content());
        return view;
    }

    /// Adds a view that takes its own size, with its top left corner that far from the window's.
    template <class View> Ref<View> show(Ref<View> view, CGPoint topLeft = {20, 20}) {
        showView(view, topLeft);
        return view;
    }

    Headless ui;
    NSApplication& app = NSApplication::shared();
    Ref<NSWindow> window;

private:
    void placeView(const Ref<NSView>& view, CGRect frame, NSView& superview);
    void showView(const Ref<NSView>& view, CGPoint topLeft);
};

/// The constraints of the view's tree that could not hold, as formulas.
std::vector<std::string> conflictsIn(NSView& view);

}  // namespace NuvriUIKit
