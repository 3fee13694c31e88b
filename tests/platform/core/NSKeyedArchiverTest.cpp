/*
 * Archives small object graphs to bytes and reads them back, to check what survives and what is
 * refused. The fixture registers the classes that decoding may create, and roundTrip() joins both
 * directions. Failure shows as an empty result for the whole archive, never as a partly restored
 * graph.
 */
#include "platform/core/NSKeyedArchiver.h"

#include "platform/core/NSClass.h"

#include <gtest/gtest.h>

namespace NuvriUIKit {
namespace {

using namespace std::string_literals;

// Made empty first and then filled by initWithCoder(), which must use the same keys as encode().
// The children are read as plain NSObject, so they may be of another class.
struct Node : NSObject, NSCoding {
    void encode(NSCoder& coder) const override {
        coder.encodeString(name, "name");
        coder.encodeDoubles({weight}, "weight");
        coder.encodeObject(left, "left");
        coder.encodeObject(right, "right");
    }

    void initWithCoder(NSCoder& coder) override {
        name = coder.decodeString("name").value();
        weight = coder.decodeDouble("weight").value();
        left = coder.decodeObject<NSObject>("left");
        right = coder.decodeObject<NSObject>("right");
    }

    std::string name;
    double weight = 0;
    Ref<NSObject> left, right;
};

/// Has no default constructor, and cannot be decoded without its node.
struct Holder : NSObject, NSCoding {
    explicit Holder(Ref<NSObject> held) : held(std::move(held)) {}
    // An archive whose held object is missing makes the constructor report failure, since a
    // constructor cannot return nothing.
    explicit Holder(NSCoder& coder) : held(coder.decodeObject<Node>("held")) {
        if (!held)
            coder.fail();
    }

    void encode(NSCoder& coder) const override { coder.encodeObject(held, "held"); }

    Ref<NSObject> held;
};

// Encodes just as its base does but is left out of the registration below, so its archives cannot
// be decoded.
struct Unlisted : Node {};

class NSKeyedArchiverTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        NSClass::add(NSClass::of<Node>());
        NSClass::add(NSClass::of<Holder>());
    }

    // The value() call insists that archiving worked, so an empty result can only come from
    // decoding.
    template <class T> static Ref<T> roundTrip(const Ref<T>& object) {
        return NSKeyedUnarchiver::unarchivedObject<T>(NSKeyedArchiver::archivedData(*object).value());
    }
};

TEST_F(NSKeyedArchiverTest, RestoresValuesAndKeepsSharedObjectsShared) {
    const auto node = make<Node>();
    // The s suffix keeps the NUL inside the string, and the last byte is not valid UTF-8: names
    // must survive byte for byte.
    node->name = "a\0\xff"s;
    node->weight = 0.1;
    node->left = node->right = make<Node>();

    const auto holder = roundTrip(make<Holder>(node));
    const Node* copy = as<Node>(holder->held);
    EXPECT_EQ(copy->name, node->name);
    EXPECT_EQ(copy->weight, 0.1);
    EXPECT_TRUE(copy->left == copy->right && copy->left != node->left);
    EXPECT_FALSE(as<Node>(copy->left)->left);
}

TEST_F(NSKeyedArchiverTest, DamagedArchivesGiveNothing) {
    const Data whole = NSKeyedArchiver::archivedData(*make<Holder>(make<Node>())).value();
    // Each position is tried twice: with its lowest bit flipped, and with the archive cut off just
    // before it. At 0 the cut leaves no bytes at all.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Data changed = whole;
        changed[at] ^= 1;
        EXPECT_FALSE(NSKeyedUnarchiver::unarchivedObject<NSObject>(changed)) << at;
        EXPECT_FALSE(NSKeyedUnarchiver::unarchivedObject<NSObject>({whole.begin(), whole.begin() + at})) << at;
    }
    // The undamaged archive holds a Holder, so asking for a Node gives nothing.
    EXPECT_FALSE(NSKeyedUnarchiver::unarchivedObject<Node>(whole));
}

TEST_F(NSKeyedArchiverTest, OneObjectThatCannotBeDecodedSpoilsTheWhole) {
    const auto node = make<Node>();
    // Both parts can be archived. The first calls fail() for want of a node, the second has an
    // unregistered class.
    for (const auto& part : {Ref<NSObject>(make<Holder>(Ref<NSObject>())), Ref<NSObject>(make<Unlisted>())}) {
        node->left = part;
        EXPECT_FALSE(roundTrip(node));
    }
}

TEST_F(NSKeyedArchiverTest, RefusesCirclesAndObjectsThatDoNotEncode) {
    const auto node = make<Node>();
    // The node now owns itself. Assigning left again further down also breaks the circle, without
    // which the node would never be freed.
    node->left = node;
    EXPECT_EQ(NSKeyedArchiver::archivedData(*node), std::nullopt);
    node->left = make<NSObject>();
    EXPECT_EQ(NSKeyedArchiver::archivedData(*node), std::nullopt);
}

TEST_F(NSKeyedArchiverTest, ClassesGoByTheirFullOrPlainName) {
    EXPECT_EQ(className(typeid(Node)), "NuvriUIKit.Node");
    // Only the leading namespace is dropped; the one inside the template argument stays.
    EXPECT_EQ(plainClassName(typeid(Ref<Node>)), "Ref<NuvriUIKit.Node>");
    EXPECT_EQ(NSClass::named("NuvriUIKit.Node")->type(), typeid(Node));
    EXPECT_EQ(NSClass::named("Holder")->type(), typeid(Holder));
    EXPECT_FALSE(NSClass::named("Elsewhere.Node"));
    for (const NSClass& builtIn : builtInClasses())
        EXPECT_EQ(NSClass::named(plainClassName(builtIn.type()))->type(), builtIn.type());

    EXPECT_TRUE(as<Unlisted>(Class<Node>::of<Unlisted>().make()));
    const auto node = make<Node>();
    // Constructor arguments are listed as further parameters of Class. The extra parentheses keep
    // the macro from splitting at their comma.
    EXPECT_EQ((Class<Holder, Ref<NSObject>>::of<Holder>().make(node)->held), node);
}

}  // namespace
}  // namespace NuvriUIKit
