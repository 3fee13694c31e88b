#pragma once

#include "platform/core/Callback.h"

#include <optional>
#include <vector>

namespace NuvriUIKit {

/// Seconds.
using NSTimeInterval = double;

/// What the run loop is doing. A timer fires only in the mode it was added for; `common` stands for all three.
enum class NSRunLoopMode { default_, eventTracking, modalPanel, common };

/// Calls a function after an interval, once or repeatedly. The run loop owns it from `add` until it is invalidated.
class NSTimer final : public NSObject {
public:
    struct Schedule {
        NSTimeInterval interval{};
        bool repeats{};
    };

    NSTimer(Schedule schedule, Callback<void()> block);

    /// A timer that is already in the main run loop.
    static Ref<NSTimer> scheduled(Schedule schedule, Callback<void()> block,
                                  NSRunLoopMode mode = NSRunLoopMode::default_);

    bool isValid() const { return valid_; }

    /// Stops the timer for good and lets go of its function. Safe from within that function.
    void invalidate();

private:
    friend class NSRunLoop;

    bool canFireIn(NSRunLoopMode mode) const;
    void fire(NSTimeInterval now);

    Schedule schedule_;
    Callback<void()> block_;
    NSTimeInterval fireTime_;
    NSRunLoopMode mode_ = NSRunLoopMode::default_;
    bool valid_ = true;
    bool firing_ = false;
};

/// Where the run loop gets the time, and how it sleeps. Each backend brings its own.
class RunLoopDriver {
public:
    /// Monotonic time, from any origin.
    virtual NSTimeInterval now() const;

    /// The wall clock.
    virtual NSTimeInterval timeIntervalSince1970() const;

    /// Takes in what the outside has to say, sleeping at most until `deadline` for it. Returns false when there is no
    /// deadline and nothing can ever come.
    virtual bool wait(std::optional<NSTimeInterval> deadline) = 0;

    /// Ends the current or the next `wait`. Called from any thread.
    virtual void wake() = 0;

protected:
    ~RunLoopDriver() = default;
};

/// The main thread's loop of timers and queued blocks.
class NSRunLoop {
public:
    static NSRunLoop& main();
    static bool isMainThread();

    /// The driver must stay alive until it is replaced; none brings back the system's clock. Timers keep the time they
    /// had left.
    void setDriver(RunLoopDriver* driver);
    const RunLoopDriver& driver() const { return *driver_; }
    NSTimeInterval now() const { return driver_->now(); }

    void add(const Ref<NSTimer>& timer, NSRunLoopMode mode);

    /// Runs `block` in a later turn, in any mode. May be called from any thread.
    void async(Callback<void()> block);

    /// Runs `block` once at the end of the current turn, when timers and queued blocks are done and before the loop
    /// sleeps: the time to commit coalesced changes.
    void performBeforeWaiting(Callback<void()> block);

    /// Turns in `mode` until `isDone` holds, which gives true, or until the deadline has passed with nothing left to
    /// do, or nothing can ever happen again.
    bool run(NSRunLoopMode mode, const Callback<bool()>& isDone, std::optional<NSTimeInterval> deadline = {});

    /// True when no timer is set and no block is waiting, so that only input would wake the process.
    bool isIdle() const;

private:
    friend class NSTimer;
    struct Queue;

    NSRunLoop();

    void runQueuedBlocks();
    void fireDueTimers(NSRunLoopMode mode);
    void runBlocksBeforeWaiting();
    bool hasBlocks() const;
    std::optional<NSTimeInterval> nextWakeTime(NSRunLoopMode mode, std::optional<NSTimeInterval> deadline) const;

    Queue& queue_;
    RunLoopDriver* driver_;
    std::vector<Ref<NSTimer>> timers_;
    std::vector<Callback<void()>> beforeWaiting_;
};

}  // namespace NuvriUIKit
