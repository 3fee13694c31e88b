#pragma once

#include "tests/platform/views/Probe.h"
#include "tests/support/UITest.h"

namespace NuvriUIKit {

/// The log comes first, so that it outlives the windows.
struct ProbeLog {
    std::string log;
};

class ProbeTest : protected ProbeLog, public UITest {
protected:
    Ref<Probe> probe(std::string name, CGRect frame, NSView* superview = nullptr) {
        return place(make<Probe>(std::move(name), log), frame, superview);
    }

    Ref<Probe> focusable(std::string name, CGRect frame, NSView* superview = nullptr) {
        auto view = probe(std::move(name), frame, superview);
        view->isFocusable = true;
        return view;
    }

    /// What happened since the last call.
    std::string heard() { return std::exchange(log, {}); }
};

}  // namespace NuvriUIKit
