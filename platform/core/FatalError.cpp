/*
 * Ends the process through abort, so neither destructors nor exit handlers run after the message.
 */
#include "platform/core/FatalError.h"

#include <cstdio>
#include <cstdlib>

namespace NuvriUIKit {

void fatalError(std::string_view message) {
    if (!message.empty())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace NuvriUIKit
