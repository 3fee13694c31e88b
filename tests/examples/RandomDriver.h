#pragma once

#include "examples/gallery/window/GalleryWindow.h"
#include "platform/core/NotificationCenter.h"
#include "platform/headless/Headless.h"
#include "tests/examples/Eavesdropper.h"

#include <deque>
#include <map>
#include <random>
#include <set>

namespace Gallery {

/// Plays an erratic user and a meddling host against one page of the gallery. The same seed plays the same events.
class RandomDriver final : public NSObject {
public:
    struct Round {
        const Page& page;
        std::uint64_t seed{};
        int events{};
        /// Whether each event is written to standard error before it is played.
        bool traces{};
    };

    RandomDriver(Headless& ui, const Round& round) : ui_(ui), round_(round), random_(round.seed) {}

    /// Opens the page, plays the round and closes the window. Gives the first thing that went wrong, if any; an event
    /// that never ends stops the process.
    std::string play();

private:
    using Targets = std::vector<Weak<NSView>>;

    struct Move {
        std::string_view name;
        int weight;
        void (RandomDriver::*play)();
    };

    std::size_t below(std::size_t limit) { return random_() % limit; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    CGFloat between(CGFloat low, CGFloat high) { return low + (high - low) * CGFloat(below(1001)) / 1000; }
    template <class Items> auto oneOf(const Items& items) { return std::data(items)[below(std::size(items))]; }
    void playOneOf(std::span<const Move> moves, std::string_view occasion);
    void playEvent();
    void awaitInnerLoop();

    // Finding controls
    void openWindow();
    Targets targetsIn(NSView& root);
    void watch(NSView& view);
    Weak<NSView> oneInSight(const Targets& targets);
    Weak<NSView> oneOfEachClassAlike(const Targets& targets);
    void aim();
    Headless::Spot spot();
    Headless::Modifiers modifiers();

    // The user
    void movePointer();
    void click();
    void doubleClick();
    void pressOrRelease();
    void scroll();
    void pressKey();
    void holdKey();
    void shortcut();
    void type();
    void compose();
    void wait();
    void jumpClock();
    void switchApplication();
    void pressByAccessibility();
    void readAccessibilityTree();
    void resize();
    void changeScale();
    void changeAppearance();
    void changeDirection();

    // The host
    void meddle(std::string_view occasion);
    void meddleNow() { meddle("host"); }
    void meddleFromTimer();
    void meddleFromCallback(std::string_view occasion, NSView* sender, std::size_t rarity);
    void disable();
    void hide();
    void remove();
    void moveFocus();
    void closeFrontWindow();
    void rebuildPage();
    void undo();
    void hear(Eavesdropper::Call call, NSView& sender);

    void letGo();
    std::string findRestlessControl();

    Headless& ui_;
    Round round_;
    std::mt19937_64 random_;
    int played_ = 0;
    int actionCount_ = 0;

    Ref<GalleryWindow> window_;
    std::vector<Ref<NSObservation>> observations_;
    Ref<Eavesdropper> eavesdropper_;
    Targets targets_;
    std::size_t mostTargets_ = 0;
    std::map<const NSView*, Weak<NSView>> known_;
    std::vector<Weak<NRUKInteractiveControl>> pressable_;
    Weak<NSView> target_;
    Weak<NSView> lastToAct_;

    std::set<Headless::Button> heldButtons_;
    std::optional<std::uint16_t> heldKey_;
    std::deque<Callback<void()>> undos_;
    bool mayMeddle_ = false;
    /// By how much the host is more given to meddling from callbacks than usual.
    std::size_t nosiness_ = 1;
};

}  // namespace Gallery
