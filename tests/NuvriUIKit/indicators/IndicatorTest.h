/*
 * Gives indicator tests a common way to read what is on screen. Time moves in sixtieths of a
 * second, pending work is settled, and the pixels are then compared with a colour, with runs of
 * columns or with a reference drawing.
 */
#pragma once

#include "platform/graphics/CGContext.h"
#include "tests/support/ThemedTest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace NuvriUIKit {

/// Looks at indicators on the white window, which are best given pure colours.
class IndicatorTest : public ThemedTest {
protected:
    /// Stretches of a row of pixels, each from its first column to past its last.
    using Runs = std::vector<std::pair<int, int>>;

    static constexpr CGFloat pi = std::numbers::pi;

    void tick(int frames = 1) { ui.advance(Headless::Duration(frames / 60.0)); }

    static bool looksLike(const CGColor& shown, const Ref<NSColor>& color) {
        const CGColor wanted = color->cgColor();
        // The largest channel error decides. Red half blended into white is off by 0.5 from both,
        // so a smoothed edge counts as neither.
        return std::max({std::abs(shown.red - wanted.red), std::abs(shown.green - wanted.green),
                         std::abs(shown.blue - wanted.blue)}) < 0.25;
    }

    bool shows(NSView& view, CGPoint point, const Ref<NSColor>& color) {
        ui.settle();
        return looksLike(ui.colorAt(view, point), color);
    }

    Ref<Bitmap> picture(NSView& view) {
        ui.settle();
        return ui.snapshot(view);
    }

    Runs runs(NSView& view, const Ref<NSColor>& color, CGFloat y) {
        const auto pixels = picture(view);
        Runs found;
        for (int x = 0; x < pixels->pixelWidth(); ++x) {
            if (!looksLike(pixels->colorAt({x + 0.5, y}), color))
                continue;
            // A run opens empty and the increment below moves its end past x: columns 0, 1 and 5
            // give {0, 2} and {5, 6}.
            if (found.empty() || found.back().second != x)
                found.emplace_back(x, x);
            ++found.back().second;
        }
        return found;
    }

    /// Whether the view looks like what `draw` puts on white, but for the smoothing of edges.
    testing::AssertionResult showsDrawing(NSView& view, const std::function<void(CGContext&)>& draw) {
        const auto shown = picture(view);
        const auto wanted = make<Bitmap>(shown->size());
        CGContext context(*wanted);
        // The snapshot has the white window behind it, so the reference starts out white as well.
        context.setFillColor(CGColor::white());
        context.fill(wanted->bounds());
        draw(context);
        const int difference = shown->maximumDifference(*wanted);
        return testing::AssertionResult(difference <= 40) << "a channel differs by " << difference;
    }

    // The count covers the whole record, so callers compare a figure from before a change with one
    // from after it.
    std::ptrdiff_t valueChangesPosted() {
        return std::ranges::count(ui.record().accessibility, NSAccessibilityNotification::valueChanged,
                                  &Headless::AccessibilityPost::notification);
    }

    // Base members exist before those of a derived fixture, whose initialisers may therefore use
    // these colours.
    const Ref<NSColor> red = make<NSColor>(1, 0, 0);
    const Ref<NSColor> green = make<NSColor>(0, 1, 0);
    const Ref<NSColor> blue = make<NSColor>(0, 0, 1);
    const Ref<NSColor> white = NSColor::white();
};

}  // namespace NuvriUIKit
