/*
 * Keeps the undo steps that tokens add on taking their first function, runs them on a reset, and
 * supplies the lock for that first taking.
 */
#include "NuvriUIKit/style/tokens/DesignToken.h"

#include <vector>

namespace NuvriUIKit {
namespace {

std::vector<Callback<void()>>& pendingUndos() {
    // Never destroyed, so it stays usable while the process exits.
    static auto& undos = *new std::vector<Callback<void()>>;
    return undos;
}

}  // namespace

void detail::runOnTokenReset(Callback<void()> undo) {
    pendingUndos().push_back(std::move(undo));
}

std::recursive_mutex& detail::seedingMutex() {
    static auto& mutex = *new std::recursive_mutex;
    return mutex;
}

void resetDesignTokens() {
    // The list is emptied before the undos run, so a token filled later registers afresh.
    for (const auto& undo : std::exchange(pendingUndos(), {}))
        undo();
}

}  // namespace NuvriUIKit
