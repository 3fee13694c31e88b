/*
 * Exercises object lifetime: construction, owning and weak references, and death, then the
 * callbacks, selectors and notifications built on it. Pet and Dog log what happens to them, so
 * that the tests can compare the order of events. Several tests compare the count of live objects
 * before and after to show that nothing leaks.
 */
#include "platform/core/NSObject.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Selector.h"

#include <gmock/gmock.h>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;

struct Named {
    virtual ~Named() = default;
    virtual std::string name() const = 0;
};

struct Pet : NSObject, Named {
    // Takes and drops a reference while the object is still being built, which must not destroy
    // it.
    Pet() : self(this) { const Ref temporary = this; }
    // The callback still sees a whole Pet, since members go after the destructor's body. It is
    // often empty, so calling an empty one must do nothing.
    ~Pet() override { onDeath(*this); }

    void init(int years) { log.push_back("init " + std::to_string(years)); }
    // Runs after all constructors, so name() already reaches Dog. Called from Pet's constructor it
    // would give "pet".
    void didConstruct() override { log.push_back(name()); }
    std::string name() const override { return "pet"; }
    void greet(Pet& sender) { log.push_back("greets " + sender.name()); }

    Weak<Named> self;
    std::vector<std::string> log;
    Callback<void(Pet&)> onDeath;
};

struct Dog : Pet {
    std::string name() const override { return "dog"; }
};

TEST(NSObjectTest, InheritedInitialiserRunsOnTheFinishedObject) {
    EXPECT_THAT(make<Dog>(3)->log, ElementsAre("dog", "init 3"));
}

TEST(NSObjectTest, InterfaceReferencesOwnAndWatchTheWholeObject) {
    const auto before = NSObject::liveObjectCount();
    Ref<Named> named = make<Dog>();
    // Named does not derive from NSObject, so the reference must find the object part through the
    // interface pointer.
    const Weak<Named> weak = named.get();
    EXPECT_EQ(weak.lock()->name(), "dog");
    named = nullptr;
    EXPECT_FALSE(weak.lock());
    EXPECT_EQ(NSObject::liveObjectCount(), before);
}

// The object part lies after the interface here, so that a wrong offset would show.
struct Badge : Named, NSObject {
    std::string name() const override { return "badge"; }
};

TEST(NSObjectTest, CompactRefOwnsItsObjectLikeARef) {
    const std::size_t before = NSObject::liveObjectCount();
    CompactRef<Badge> owner = make<Badge>();
    const Weak<Badge> watch(owner.get());
    CompactRef<Badge> copy = owner;
    owner = nullptr;
    ASSERT_TRUE(watch);
    EXPECT_EQ(copy->name(), "badge");

    // Through the interface, whose part lies before the object's.
    Ref<Named> shared = copy;
    EXPECT_EQ(shared.get(), static_cast<Named*>(watch.get()));
    Ref moved = std::move(copy);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(moved.get(), watch.get());
    // Leaves moved empty, so that once shared is dropped copy is the last owner and its end must
    // empty watch.
    copy = std::exchange(moved, nullptr);
    shared = nullptr;
    ASSERT_TRUE(watch);
    copy = nullptr;
    EXPECT_FALSE(watch);
    EXPECT_EQ(NSObject::liveObjectCount(), before);
}

TEST(NSObjectTest, CompactWeakFindsTheObjectAndEmptiesWithIt) {
    Ref<Badge> badge = make<Badge>();
    const CompactWeak<Badge> weak(badge.get());
    CompactWeak<Badge> copy = weak;
    EXPECT_EQ(copy.get(), badge.get());
    EXPECT_EQ(weak.lock()->name(), "badge");
    // Emptying and refilling one weak reference must not disturb the other; both are empty once
    // the badge dies.
    copy = CompactWeak<Badge>();
    EXPECT_EQ(copy.get(), nullptr);
    copy = weak;
    badge = nullptr;
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(copy.lock());
}

TEST(NSObjectTest, DyingObjectIsOutOfWeakReachAndDiesOnce) {
    int deaths = 0;
    // The temporary Pet dies at the end of this statement, which runs the closure. The reference
    // taken inside raises and drops the count of a dying object; a count of 1 below shows that
    // this does not destroy it again.
    make<Pet>()->onDeath = [&](Pet& pet) {
        const Ref temporary = &pet;
        EXPECT_FALSE(pet.self);
        EXPECT_FALSE(Weak(&pet));
        ++deaths;
    };
    EXPECT_EQ(deaths, 1);
}

TEST(CallbackTest, MayReplaceItselfWhileItRuns) {
    Callback<std::string()> callback;
    // The closure replaces the callback that holds it and then still reads its own text, so it
    // must be kept until the call returns. A hundred characters do not fit inside a usual
    // std::string object, so a freed text would be a freed block.
    callback = [&callback, text = std::string(100, 'x')] {
        callback = nullptr;
        return text;
    };
    EXPECT_EQ(callback().size(), 100U);
    EXPECT_EQ(callback(), "");
}

TEST(CallbackTest, WeakClosureKeepsItsOwnerOnlyDuringTheCall) {
    auto pet = make<Pet>();
    // The closure drops the last outside reference to its owner, which must live until name() has
    // returned. The second call finds no owner and gives an empty string.
    const Callback<std::string()> callback = weakly(pet.get(), [&](Pet& self) {
        pet = nullptr;
        return self.name();
    });
    EXPECT_EQ(callback(), "pet");
    EXPECT_EQ(callback(), "");
}

TEST(SelectorTest, ReachesOnlyTargetsAndSendersOfTheRightClass) {
    const auto pet = make<Pet>();
    const auto stranger = make<NSObject>();
    // The member's signature sets both classes: target and sender must each be a Pet, and a Dog
    // counts as one. What perform() returns tells whether the call was made.
    const Selector greet = &Pet::greet;
    EXPECT_FALSE(greet.perform(*stranger, *pet));
    EXPECT_FALSE(greet.perform(*pet, *stranger));
    EXPECT_TRUE(greet.perform(*pet, *make<Dog>()));
    EXPECT_THAT(pet->log, ElementsAre("pet", "greets dog"));
}

TEST(NotificationCenterTest, DeliversInOrderToThoseWhoStillObserveThatObject) {
    auto& center = NotificationCenter::default_();
    const auto pet = make<Pet>(), other = make<Pet>();
    std::string heard;
    // The letter is captured by value because the parameter is gone once hear() returns.
    const auto hear = [&](char letter) { return [&heard, letter](const NSNotification&) { heard += letter; }; };

    Ref<NSObservation> removed, added;
    // Changes the list of observers in the middle of a delivery. The one for 'y' is removed before
    // its turn and the one for 'x' comes too late for this post, while 'z' watches another object,
    // which leaves "ab".
    const auto first = center.addObserver("bark", pet.get(), [&](const NSNotification&) {
        heard += 'a';
        removed = nullptr;
        added = center.addObserver("bark", nullptr, hear('x'));
    });
    removed = center.addObserver("bark", nullptr, hear('y'));
    const auto elsewhere = center.addObserver("bark", other.get(), hear('z'));
    const auto last = center.addObserver("bark", nullptr, hear('b'));

    center.post("bark", pet.get());
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace NuvriUIKit
