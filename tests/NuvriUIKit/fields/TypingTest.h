#pragma once

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/controls/text/NSTextView.h"
#include "tests/support/Descendants.h"
#include "tests/support/ThemedTest.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace NuvriUIKit {

/// Writes down what it hears, and may answer one notice with a deed.
class NoticeLog : public NSObject {
public:
    using Notices = std::vector<std::string>;

    void note(const std::string& notice, const std::string& text = "") {
        notices_.push_back(text.empty() ? notice : notice + " " + text);
        if (notice == trigger)
            deed();
    }

    /// The notices since the last call.
    Notices take() { return std::exchange(notices_, {}); }

    std::string trigger;
    Callback<void()> deed;

private:
    Notices notices_;
};

class TypingTest : public ThemedTest {
protected:
    using Notices = NoticeLog::Notices;

    template <class View> Ref<View> showField(Ref<View> field, CGFloat top = 20) {
        addExactConstraints(*field, {.width = 300});
        return show(field, {20, top});
    }

    /// The first view of that class in the tree.
    template <class View> static View* part(NSView& view) { return descendants<View>(view).at(0).get(); }

    void paste(std::string_view text) {
        ui.setClipboardText(text);
        ui.shortcut('v');
    }

    /// Whether any of the view's pixels has exactly that colour, which must be opaque.
    bool showsColor(NSView& view, const Ref<NSColor>& color) {
        ui.settle();
        const auto picture = ui.snapshot(view);
        for (int y = 0; y < picture->pixelHeight(); ++y) {
            for (int x = 0; x < picture->pixelWidth(); ++x)
                if (picture->colorAt({x + 0.5, y + 0.5}) == color->cgColor())
                    return true;
        }
        return false;
    }

    const Ref<NSColor> red = make<NSColor>(1, 0, 0);
    const Ref<NSColor> green = make<NSColor>(0, 1, 0);
    const Ref<NSColor> blue = make<NSColor>(0, 0, 1);
    const Ref<NSColor> cyan = make<NSColor>(0, 1, 1);
};

}  // namespace NuvriUIKit
