#pragma once

#include "platform/core/NSRunLoop.h"

#include <algorithm>
#include <chrono>

namespace NuvriUIKit {

/// Drives the main run loop on virtual time, for tests of the layers below the application.
class VirtualClock final : public RunLoopDriver {
public:
    VirtualClock() { NSRunLoop::main().setDriver(this); }
    ~VirtualClock() { NSRunLoop::main().setDriver(nullptr); }

    void advance(std::chrono::duration<NSTimeInterval> interval, NSRunLoopMode mode = NSRunLoopMode::default_) {
        NSRunLoop::main().run(mode, nullptr, now_ + interval.count());
    }

    NSTimeInterval now() const override { return now_; }
    void wake() override {}
    bool wait(std::optional<NSTimeInterval> deadline) override {
        now_ = std::max(now_, deadline.value_or(now_));
        return deadline.has_value();
    }

private:
    NSTimeInterval now_ = 0;
};

}  // namespace NuvriUIKit
