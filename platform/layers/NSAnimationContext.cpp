/*
 * Offers views the settings of the innermost scope and runs animation groups. The context keeps no
 * state of its own. A group's completion depends on a counted object that the scope and the
 * animations begun in it hold: when the last of them lets go, its destructor queues the
 * completion.
 */
#include "platform/layers/NSAnimationContext.h"

#include "platform/layers/CATransaction.h"
#include "platform/layers/internal/AnimationScope.h"

namespace NuvriUIKit {
namespace {

/// Queues a group's completion when it dies, and keeps the group around it from completing until then.
class PendingCompletion final : public NSObject {
public:
    PendingCompletion(Callback<void()> completion, Ref<NSObject> outer)
        : completion_(std::move(completion)), outer_(std::move(outer)) {}
    // Queued rather than called, since the last holder may let go in the middle of a step or a
    // cancel. `outer_` is released after this body, so an inner completion is queued before the
    // outer one.
    ~PendingCompletion() override { NSRunLoop::main().async(std::move(completion_)); }

private:
    Callback<void()> completion_;
    Ref<NSObject> outer_;
};

}  // namespace

NSAnimationContext& NSAnimationContext::current() {
    static constinit NSAnimationContext context;
    return context;
}

void NSAnimationContext::runAnimationGroup(const std::function<void(NSAnimationContext&)>& changes,
                                           Callback<void()> completion) {
    // Also closes the transactions that `changes` leaves open.
    const struct Closer {
        // Read before the new scope opens, so closing to it also closes that scope and drops its
        // hold on the group.
        std::size_t depth = AnimationScope::depth();
        ~Closer() { AnimationScope::closeTo(depth); }
    } closer;

    // The reference is good only until another scope opens, as the vector may then move its
    // elements.
    AnimationScope& scope = AnimationScope::open();
    if (completion)
        scope.group = make<PendingCompletion>(std::move(completion), scope.group);
    if (changes)
        changes(current());
}

NSTimeInterval NSAnimationContext::duration() const {
    return CATransaction::animationDuration();
}

void NSAnimationContext::setDuration(NSTimeInterval duration) {
    CATransaction::setAnimationDuration(duration);
}

std::optional<CAMediaTimingFunction> NSAnimationContext::timingFunction() const {
    return CATransaction::animationTimingFunction();
}

void NSAnimationContext::setTimingFunction(std::optional<CAMediaTimingFunction> function) {
    CATransaction::setAnimationTimingFunction(function);
}

bool NSAnimationContext::allowsImplicitAnimation() const {
    return AnimationScope::current().allowsImplicitAnimation;
}

void NSAnimationContext::setAllowsImplicitAnimation(bool allows) {
    AnimationScope::edit().allowsImplicitAnimation = allows;
}

}  // namespace NuvriUIKit
