/*
 * Fixtures and helpers for tests that look at painted layers. A Stage owns a compositor of 100 by
 * 100 points; add() puts layers into its tree, and at() and shows() run a frame and then read one
 * point of the bitmap. Artist stands in as a layer's delegate, handing drawing to callbacks and
 * counting the calls. ScaledStage takes its scale from the test parameter and holds off actions
 * for as long as a test lives.
 */
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CGContext.h"
#include "platform/layers/CALayer.h"
#include "platform/layers/CATransaction.h"
#include "platform/layers/Compositor.h"
#include "tests/support/VirtualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace NuvriUIKit {

inline constexpr CGColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, nothing{};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as CGRect.
inline void PrintTo(const CGRect& rect, std::ostream* stream) {
    *stream << testing::PrintToString(std::tuple(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height));
}

/// A delegate that counts its calls and does what it is given.
struct Artist final : CALayerDelegate {
    void displayLayer(CALayer& layer) override {
        // Counted before the callback runs, so a callback that reads the counter sees its own call
        // included.
        ++displays;
        onDisplay(layer);
    }
    // Without onDraw the artist reports that it does not draw.
    bool layerDraws(const CALayer&) const override { return bool(onDraw); }
    void drawLayer(CALayer& layer, CGContext& context) override {
        ++draws;
        onDraw(layer, context);
    }
    bool layerShouldAnimate(const CALayer&, std::string_view) const override { return animates; }

    void adopt(CALayer& layer) {
        layer.setDelegate(this);
        // Asks for a first display, so that the next frame reaches the delegate.
        layer.setNeedsDisplay();
    }

    Callback<void(CALayer&)> onDisplay;
    Callback<void(CALayer&, CGContext&)> onDraw;
    bool animates = false;
    int displays = 0;
    int draws = 0;
};

/// A compositor of 100 by 100 points, on virtual time.
class Stage : public testing::Test {
protected:
    explicit Stage(CGFloat scale = 1) { compositor->setSize({100, 100}, scale); }

    void TearDown() override {
        // The compositor has to go before the run loop is checked, so work that a test leaves
        // behind there makes that test fail.
        compositor = nullptr;
        clock.advance(std::chrono::seconds(0));
        EXPECT_TRUE(NSRunLoop::main().isIdle());
    }

    template <class T = CALayer>
    T& add(const CGRect& frame, std::optional<CGColor> color = {}, CALayer* superlayer = nullptr) {
        const auto layer = make<T>();
        layer->setFrame(frame);
        layer->setBackgroundColor(color);
        (superlayer ? *superlayer : compositor->rootLayer()).addSublayer(layer);
        // The local Ref ends here, so the returned reference relies on the superlayer, which holds
        // the layer from now on.
        return *layer;
    }

    Region frame() {
        // Layers refresh their content before the repaint that uses it.
        compositor->displayLayers();
        return compositor->repaint();
    }

    /// The colour shown at the point after a frame.
    CGColor at(CGFloat x, CGFloat y) {
        frame();
        return compositor->bitmap().colorAt({x, y});
    }

    // Compares the channel that differs most, so 0.02 bounds each of the four. The result carries
    // the colour seen, which the failure message would otherwise lack.
    testing::AssertionResult shows(CGFloat x, CGFloat y, const CGColor& color, CGFloat tolerance = 0.02) {
        const CGColor seen = at(x, y);
        const auto distance = [&](CGFloat CGColor::*channel) { return std::abs(seen.*channel - color.*channel); };
        if (std::max({distance(&CGColor::red), distance(&CGColor::green), distance(&CGColor::blue),
                      distance(&CGColor::alpha)}) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "shows " << seen.red << " " << seen.green << " " << seen.blue << " " << seen.alpha;
    }

    VirtualClock clock;
    // Declared before the compositor, whose callback counts here, so that it exists from the
    // compositor's first call on.
    int framesRequested = 0;
    Ref<Compositor> compositor = make<Compositor>([this] { ++framesRequested; });
};

/// A stage at each scale, on which changes land at once.
class ScaledStage : public Stage, public testing::WithParamInterface<CGFloat> {
protected:
    ScaledStage() : Stage(GetParam()) {}

    // As a member it covers the whole test body and TearDown, and it ends before the compositor
    // member of the base class is destroyed.
    CATransaction::WithoutActions atOnce;
};

}  // namespace NuvriUIKit
