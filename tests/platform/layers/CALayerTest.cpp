/*
 * Checks the layer tree itself: where a layer may sit, how frames follow a superlayer's size, and
 * which layers a frame displays and in what order. Artists act as delegates that count or record
 * the displays. Marks set before or during a frame are worked off in that frame, each layer at
 * most once.
 */
#include "tests/platform/layers/Stage.h"

#include <random>

namespace NuvriUIKit {
namespace {

using CALayerTest = Stage;
using enum CAAutoresizing;

TEST_F(CALayerTest, HasOnePlaceInATreeWithoutCycles) {
    // The references keep the layers alive while they change places and after the compositor is
    // gone.
    const Ref first = &add({}), second = &add({});
    const Ref child = &add({}, {}, first.get());
    // A layer has one place only, so becoming a mask takes it out of the sublayers, and the
    // insertion below takes the mask away again. Index 7 is past the end and counts as the end.
    second->setMask(child);
    EXPECT_TRUE(first->sublayers().empty());
    first->insertSublayer(child, 7);
    EXPECT_EQ(second->mask(), nullptr);
    first->insertSublayer(second, 0);
    EXPECT_EQ(first->sublayers(), (std::vector{second, child}));

    // Either call would close a circle, the second with the layer itself, so both leave the tree
    // as it was.
    child->addSublayer(first);
    child->setMask(child);
    EXPECT_EQ(first->superlayer(), &compositor->rootLayer());
    EXPECT_EQ(child->mask(), nullptr);

    first->setSublayers({child});
    EXPECT_EQ(second->superlayer(), nullptr);
    // The root goes with the compositor, and the surviving layer must not keep pointing to it.
    compositor = nullptr;
    EXPECT_EQ(first->superlayer(), nullptr);
}

TEST_F(CALayerTest, AutoresizingSharesTheChangeAmongTheFlexibleLengths) {
    const struct {
        CAAutoresizingMask mask;
        CGRect before, after;
    } cases[] = {
        {{}, {10, 10, 20, 20}, {10, 10, 20, 20}},
        {{widthSizable, heightSizable}, {10, 10, 20, 20}, {10, 10, 120, 70}},
        {{minXMargin, maxYMargin}, {10, 10, 20, 20}, {110, 10, 20, 20}},
        {{minXMargin, widthSizable}, {10, 10, 30, 20}, {35, 10, 105, 20}},
        {{minYMargin, heightSizable}, {}, {0, 25, 0, 25}},
    };
    for (const auto& [mask, before, after] : cases)
        EXPECT_EQ(autoresizedFrame(before, mask, {100, 100}, {200, 150}), after);
}

TEST_F(CALayerTest, SublayersAndMasksGrowFromNothingAndAnimateOnlyWithTheirSuperlayer) {
    Artist artist;
    auto& host = add({});
    artist.adopt(host);
    auto &fill = add({}, red, &host), &mask = add({}, red);
    mask.setAutoresizingMask({widthSizable, heightSizable});
    fill.setAutoresizingMask({widthSizable, heightSizable});
    fill.setMask(&mask);
    frame();

    // Mask and fill start with no size, so there are no proportions to scale by. They follow at
    // once, as the host's delegate does not animate.
    host.setFrame({10, 10, 40, 20});
    EXPECT_EQ(mask.frame(), (CGRect{0, 0, 40, 20}));
    EXPECT_TRUE(shows(49, 29, red));

    artist.animates = true;
    host.setFrame({10, 10, 80, 20});
    // Now the host eases, and its fill's mask has to start from the old size along with it.
    EXPECT_EQ(mask.presentation()->frame(), (CGRect{0, 0, 40, 20}));
}

TEST_F(CALayerTest, OneFrameDisplaysEachMarkedLayerOnceAlsoThoseMarkedMeanwhile) {
    Artist view, masking, earlier;
    auto &sibling = add({}), &host = add({0, 500, 10, 10}), &mask = add({});
    host.setMask(&mask);
    host.setHidden(true);
    host.setNeedsDisplayOnBoundsChange(true);
    mask.setDelegate(&masking);
    sibling.setDelegate(&earlier);
    view.adopt(host);
    // Marks the layer being displayed, its mask, and a sibling that comes earlier in the tree.
    // None may be displayed twice, and no mark may be left to ask for another frame. Being hidden
    // does not exempt the host.
    view.onDisplay = [&](CALayer& layer) {
        layer.setNeedsDisplay();
        mask.setNeedsDisplay();
        sibling.setNeedsDisplay();
    };
    frame();
    EXPECT_EQ(std::tuple(view.displays, masking.displays, earlier.displays), std::tuple(1, 1, 1));
    EXPECT_FALSE(compositor->needsFrame());

    // Moving a layer keeps its size and needs no new display, unlike the change of bounds below.
    host.setPosition({});
    frame();
    EXPECT_EQ(view.displays, 1);
    host.setBounds({0, 0, 20, 20});
    frame();
    EXPECT_EQ(view.displays, 2);
}

// Among many siblings a frame goes straight to the marked ones, but in the order of the tree as ever, the mask first.
TEST_F(CALayerTest, MarkedSiblingsDisplayInTheirOrderWhateverCameOrWentBetween) {
    std::vector<const CALayer*> displayed;
    Artist artist;
    artist.onDisplay = [&](CALayer& layer) { displayed.push_back(&layer); };
    auto& parent = add({0, 0, 100, 100});
    // These references keep removed layers alive, so that a later move can bring them back, still
    // marked if they were.
    std::vector<Ref<CALayer>> layers;
    for (int index = 0; index < 100; ++index) {
        layers.emplace_back(&add({CGFloat(index % 10) * 10, CGFloat(index / 10) * 10, 10, 10}, red, &parent));
        layers.back()->setDelegate(&artist);
    }
    auto& mask = add({0, 0, 100, 100});
    mask.setDelegate(&artist);
    parent.setMask(&mask);
    frame();

    // The fixed seed makes a failing round repeat exactly.
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        for (int move = 0, moves = int(random() % 4); move < moves; ++move) {
            const Ref layer = layers[random() % layers.size()];
            if (random() % 3 == 0)
                layer->removeFromSuperlayer();
            else
                parent.insertSublayer(layer, random() % (parent.sublayers().size() + 1));
        }
        for (int mark = 0, marks = int(random() % 6); mark < marks; ++mark)
            layers[random() % layers.size()]->setNeedsDisplay();
        if (random() % 5 == 0)
            mask.setNeedsDisplay();

        // Worked out from the marks before the frame clears them, by walking the whole tree.
        // Marked layers outside the tree are not expected.
        std::vector<const CALayer*> expected;
        if (mask.needsDisplay())
            expected.push_back(&mask);
        for (const auto& layer : parent.sublayers())
            if (layer->needsDisplay())
                expected.push_back(layer.get());
        displayed.clear();
        frame();
        ASSERT_EQ(displayed, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace NuvriUIKit
