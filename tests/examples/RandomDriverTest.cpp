// Plays a short round against every page, and the rounds that once went wrong. NUVRI_SEED gives the first seed and
// NUVRI_EVENTS the events for each page, which are played in rounds of a thousand with a seed each. NUVRI_TRACE lists
// the events.

#include "tests/examples/RandomDriver.h"

#include "Brand.h"
#include "NuvriUIKit/style/fonts/NRUKFontManager.h"
#include "NuvriUIKit/style/images/NRUKResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Gallery {
namespace {

constexpr std::uint64_t eventsPerRound = 1000;

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : otherwise;
}

std::ptrdiff_t objectsOutsideCaches() {
    NRUKFontManager::clearCache();
    NRUKResourceManager::sharedManager().clearCache();
    return std::ptrdiff_t(NSObject::liveObjectCount());
}

/// Gives the number of objects that the round has left behind.
std::ptrdiff_t play(const RandomDriver::Round& round) {
    const auto before = objectsOutsideCaches();
    {
        Headless ui;
        EXPECT_EQ(make<RandomDriver>(ui, round)->play(), "");
    }
    EXPECT_TRUE(NSRunLoop::main().isIdle()) << "a timer has outlived the window";
    return objectsOutsideCaches() - before;
}

class RandomDriverTest : public testing::TestWithParam<Page> {
protected:
    RandomDriverTest() { Brand::install(); }
};

TEST_P(RandomDriverTest, Survives) {
    std::uint64_t seed = setting("NUVRI_SEED", 1);
    for (auto left = setting("NUVRI_EVENTS", 150); left > 0 && !HasFailure(); ++seed) {
        const int events = int(std::min(left, eventsPerRound));
        left -= events;

        // Written beforehand, because a crash leaves no chance to.
        std::fprintf(stderr, "page %s, seed %llu, %d events\n", std::string(GetParam().name).c_str(),
                     static_cast<unsigned long long>(seed), events);
        const RandomDriver::Round round{GetParam(), seed, events, setting("NUVRI_TRACE", 0) != 0};

        // What is made on first use stays for good; only a leak grows again when the same round is played once more.
        if (play(round) > 0 && !HasFailure()) {
            EXPECT_LE(play(round), 0) << "objects have outlived the window";
        }
    }
}

// Rounds that once went wrong, each played whole again.
TEST(RandomDriverRoundTest, SurvivesWhatOnceWentWrong) {
    struct Known {
        std::string_view page;
        std::uint64_t seed;
        int events;
    };
    // A click on the search field's text, whose focus the host hands back to the field that loses it.
    constexpr Known rounds[] = {{"fields", 83008, 1000}};
    Brand::install();
    for (const auto& [page, seed, events] : rounds) {
        SCOPED_TRACE(testing::Message() << "page " << page << ", seed " << seed);
        const RandomDriver::Round round{*pageNamed(page), seed, events, false};
        if (play(round) > 0 && !HasFailure()) {
            EXPECT_LE(play(round), 0) << "objects have outlived the window";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, RandomDriverTest, testing::ValuesIn(pages().begin(), pages().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Gallery
