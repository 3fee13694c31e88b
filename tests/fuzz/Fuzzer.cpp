/*
 * Hands each input from libFuzzer to the one reader that NUVRI_FUZZ_TARGET names, inside a
 * headless interface made afresh for that input.
 */
#include "Brand.h"
#include "platform/core/FatalError.h"
#include "platform/headless/Headless.h"
#include "tests/fuzz/Targets.h"

#include <cstdint>
#include <cstdlib>

using namespace NuvriUIKit;

namespace {

const FuzzTarget& chosenTarget() {
    const char* name = std::getenv("NUVRI_FUZZ_TARGET");
    for (const FuzzTarget& target : fuzzTargets())
        if (name && target.name == name)
            return target;
    fatalError("NUVRI_FUZZ_TARGET names no target");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once per process, at the first input; the comma has the brand installed before the
    // reader is chosen.
    static const FuzzTarget& target = (Brand::install(), chosenTarget());
    const Headless ui;
    target.read({reinterpret_cast<const char*>(data), size});
    return 0;
}
