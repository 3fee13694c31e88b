/*
 * Plays the inputs kept for each fuzz target through that target's reader, twice over, and
 * compares the number of live objects after both readings.
 */
#include "tests/fuzz/Targets.h"
#include "tests/support/ThemedTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace NuvriUIKit {
namespace {

class ReplayTest : public ThemedTest, public testing::WithParamInterface<FuzzTarget> {};

TEST_P(ReplayTest, KeptInputsAreReadAndLeaveNoObjectBehind) {
    // The path is relative, so the test has to run in the folder that holds inputs/; a target
    // without its folder makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path("inputs") / GetParam().name)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input(std::istreambuf_iterator<char>(file), {});
        const auto objectsAfterReading = [&] {
            GetParam().read(input);
            ui.advance(1s);
            return NSObject::liveObjectCount();
        };

        // The first reading may fill caches.
        const std::size_t first = objectsAfterReading();
        EXPECT_EQ(objectsAfterReading(), first) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, ReplayTest, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace NuvriUIKit
