/*
 * Runs timers and queued blocks in turns and sleeps through a driver in between. A turn of `run`
 * takes the queued blocks, then the due timers, then the blocks kept for the end, and only then
 * works out how long to sleep. Other threads come in through `async`, which shares the queue and
 * the driver pointer under one mutex; the timer list has no lock and must stay on the loop's
 * thread. Fire times are absolute readings of the current driver's clock.
 */
#include "platform/core/NSRunLoop.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace NuvriUIKit {
namespace {

using Seconds = std::chrono::duration<NSTimeInterval>;

// Sums of intervals are inexact: without this, the sixtieth tick of 1/60 s could miss the end of its second.
constexpr NSTimeInterval tolerance = 1e-7;
// Keeps a repeating interval above zero, since `fire` divides by it.
constexpr NSTimeInterval shortestRepeat = 1e-4;

class SleepingDriver final : public RunLoopDriver {
public:
    bool wait(std::optional<NSTimeInterval> deadline) override {
        std::unique_lock lock(mutex_);
        const auto wasWoken = [this] { return std::exchange(woken_, false); };
        // A wake sent before the wait is still held in `woken_` and ends it at once. An infinite
        // deadline has no finite duration to count down, so it waits untimed.
        if (deadline && std::isfinite(*deadline))
            condition_.wait_for(lock, Seconds(*deadline - now()), wasWoken);
        else
            condition_.wait(lock, wasWoken);
        return true;
    }

    void wake() override {
        const std::lock_guard lock(mutex_);
        woken_ = true;
        condition_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool woken_ = false;
};

}  // namespace

NSTimeInterval RunLoopDriver::now() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

NSTimeInterval RunLoopDriver::timeIntervalSince1970() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

NSTimer::NSTimer(Schedule schedule, Callback<void()> block) : schedule_(schedule), block_(std::move(block)) {
    // `fmax` ignores a NaN, so a NaN or negative interval becomes 0, or 1e-4 when repeating.
    schedule_.interval = std::fmax(schedule.interval, schedule.repeats ? shortestRepeat : 0);
    fireTime_ = NSRunLoop::main().now() + schedule_.interval;
}

Ref<NSTimer> NSTimer::scheduled(Schedule schedule, Callback<void()> block, NSRunLoopMode mode) {
    auto timer = make<NSTimer>(schedule, std::move(block));
    NSRunLoop::main().add(timer, mode);
    return timer;
}

void NSTimer::invalidate() {
    if (!std::exchange(valid_, false))
        return;
    // The list may hold the last reference; this one keeps the timer alive until its function is
    // cleared.
    const Ref keep = this;
    std::erase(NSRunLoop::main().timers_, keep);
    block_ = nullptr;
}

bool NSTimer::canFireIn(NSRunLoopMode mode) const {
    return valid_ && !firing_ && (mode_ == mode || mode_ == NSRunLoopMode::common);
}

// With interval 1, fire time 10 and now 12.5, the next fire time is 10 + 1 * (1 + 2) = 13.
void NSTimer::fire(NSTimeInterval now) {
    // A late timer keeps its rhythm and drops the beats that it missed.
    if (schedule_.repeats)
        fireTime_ += schedule_.interval * (1 + std::floor(std::max(0.0, now - fireTime_) / schedule_.interval));
    // Bars a loop nested in the function from firing this same timer again.
    firing_ = true;
    block_();
    firing_ = false;
    if (!schedule_.repeats)
        invalidate();
}

/// The share of the run loop that other threads touch.
struct NSRunLoop::Queue {
    std::mutex mutex;
    std::deque<Callback<void()>> blocks;
    SleepingDriver systemDriver;

    std::size_t size() {
        const std::lock_guard lock(mutex);
        return blocks.size();
    }

    Callback<void()> take() {
        const std::lock_guard lock(mutex);
        if (blocks.empty())
            return nullptr;
        auto block = std::move(blocks.front());
        blocks.pop_front();
        return block;
    }
};

NSRunLoop::NSRunLoop() : queue_(*new Queue), driver_(&queue_.systemDriver) {}

NSRunLoop& NSRunLoop::main() {
    static auto& loop = *new NSRunLoop;
    return loop;
}

bool NSRunLoop::isMainThread() {
    static thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void NSRunLoop::setDriver(RunLoopDriver* driver) {
    const NSTimeInterval before = now();
    {
        const std::lock_guard lock(queue_.mutex);
        driver_ = driver ? driver : &queue_.systemDriver;
    }
    // If the old clock reads 100 and the new one 5, a timer set for 103 moves by -95 to 8 and
    // still has 3 seconds left.
    const NSTimeInterval shift = now() - before;
    for (const auto& timer : timers_)
        timer->fireTime_ += shift;
}

void NSRunLoop::add(const Ref<NSTimer>& timer, NSRunLoopMode mode) {
    if (!timer->isValid())
        return;
    timer->mode_ = mode;
    if (std::ranges::find(timers_, timer) == timers_.end())
        timers_.push_back(timer);
}

void NSRunLoop::async(Callback<void()> block) {
    // Held through the wake as well, so that `setDriver` cannot swap the driver between the push
    // and the call.
    const std::lock_guard lock(queue_.mutex);
    queue_.blocks.push_back(std::move(block));
    driver_->wake();
}

void NSRunLoop::performBeforeWaiting(Callback<void()> block) {
    beforeWaiting_.push_back(std::move(block));
}

bool NSRunLoop::run(NSRunLoopMode mode, const Callback<bool()>& isDone, std::optional<NSTimeInterval> deadline) {
    while (!isDone()) {
        runQueuedBlocks();
        fireDueTimers(mode);
        runBlocksBeforeWaiting();
        if (isDone())
            break;
        const auto wakeTime = nextWakeTime(mode, {});
        // A timer due by the deadline still gets its turn when the clock has passed it. A waiting
        // block counts as due now, so past the deadline it does not hold the loop.
        const bool hasWorkDue = wakeTime && deadline && *wakeTime <= *deadline + tolerance;
        if (deadline && now() >= *deadline && !hasWorkDue)
            return false;
        if (!driver_->wait(nextWakeTime(mode, deadline)))
            return false;
    }
    return true;
}

bool NSRunLoop::isIdle() const {
    return timers_.empty() && !hasBlocks();
}

// Blocks are taken one by one, so that a loop nested in one of them carries on with the rest, in order.
void NSRunLoop::runQueuedBlocks() {
    // The count is read once, so blocks queued by these blocks wait for the next turn.
    for (auto count = queue_.size(); count > 0; --count)
        queue_.take()();
}

void NSRunLoop::fireDueTimers(NSRunLoopMode mode) {
    const NSTimeInterval time = now();
    const auto isDue = [&](const Ref<NSTimer>& timer) {
        return timer->canFireIn(mode) && timer->fireTime_ <= time + tolerance;
    };
    // Firing can add or erase timers, so the loop walks a copy that owns them, and asks `isDue`
    // again because an earlier function may have invalidated a later timer.
    std::vector<Ref<NSTimer>> due;
    std::ranges::copy_if(timers_, std::back_inserter(due), isDue);
    std::ranges::stable_sort(due, {}, [](const Ref<NSTimer>& timer) { return timer->fireTime_; });
    for (const auto& timer : due)
        if (isDue(timer))
            timer->fire(time);
}

void NSRunLoop::runBlocksBeforeWaiting() {
    // The list is emptied first, so a block added by one of these runs in a later turn.
    for (const auto& block : std::exchange(beforeWaiting_, {}))
        block();
}

bool NSRunLoop::hasBlocks() const {
    return !beforeWaiting_.empty() || queue_.size() > 0;
}

std::optional<NSTimeInterval> NSRunLoop::nextWakeTime(NSRunLoopMode mode,
                                                      std::optional<NSTimeInterval> deadline) const {
    if (hasBlocks())
        return now();
    auto earliest = deadline;
    for (const auto& timer : timers_)
        if (timer->canFireIn(mode) && (!earliest || timer->fireTime_ < *earliest))
            earliest = timer->fireTime_;
    // Empty when there is neither a deadline nor a timer that can fire in this mode: the driver
    // may then sleep without limit.
    return earliest;
}

}  // namespace NuvriUIKit
