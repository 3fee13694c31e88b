/*
 * Loads views from XML text and checks the objects, frames and outlets that result, and that a
 * faulty text yields nothing at all. Meter, Mirror and Owner are helpers that record or provoke
 * what happens during a load: reading attributes, connecting outlets, waking up and a nested load.
 * The fixture registers the two view classes by name before the first test, since the texts refer
 * to them by name. Tests either go through load() or NSNib directly, or write a file into the
 * folder behind the bundle and let a controller find it.
 */
#include "platform/views/NSNib.h"

#include "platform/core/NSClass.h"
#include "platform/views/NSViewController.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UITest.h"

#include <map>

namespace NuvriUIKit {
namespace {

using namespace std::string_literals;

struct Meter : NSView {
    // A missing limit counts as 0. A negative one makes the whole load fail, not just this view.
    void initWithCoder(NSCoder& coder) override {
        limit = coder.decodeDouble("limit").value_or(0);
        if (limit < 0)
            coder.fail();
    }
    // The count includes the view itself, and is 0 for a view without a superview.
    void awakeFromNib() override { siblingsWhenAwoken = superview() ? superview()->subviews().size() : 0; }

    double limit = 0;
    std::size_t siblingsWhenAwoken = 0;
};

// Loading a Mirror loads another one, without end unless the loader refuses at some point. That
// refusal is then passed outwards through fail() at each level.
struct Mirror : NSView {
    void initWithCoder(NSCoder& coder) override {
        if (!NSNib::fromString("<interface><object class='Mirror'/></interface>")->instantiate())
            coder.fail();
    }
};

struct Owner : NSViewController, NSNibOwner {
    using NSViewController::NSViewController;

    // Holds the objects strongly, so an outlet connected during a failed load would also raise the
    // count of live objects.
    void connectOutlet(std::string_view identifier, Ref<NSObject> object) override {
        outlets[std::string(identifier)] = std::move(object);
    }
    void viewDidLoad() override { outletsWhenLoaded = outlets.size(); }

    std::map<std::string, Ref<NSObject>> outlets;
    std::size_t outletsWhenLoaded = 0;
};

// Nothing may follow the closing tag: the test that cuts this text short needs every shorter piece
// to be incomplete. "bar" has no frame and gets its size from the constraints, while "dot" has a
// frame and no constraints.
constexpr std::string_view bar = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <object class="NSObject" identifier="model"/>
  <!-- The bar -->
  <object class="NuvriUIKit.NSView" identifier="bar">
    <object class="Meter" identifier="meter" limit="2.5" frame="0 0 1 1"/>
    <object class="NSView" identifier="dot" frame="1 2 3.0 4"/>
    <constraints format="V:[bar(40)]"/>
    <constraints format="H:|-16-[meter(100)]-8-|"/>
    <constraints format="V:|-5-[meter(&lt;=90)]|"/>
  </object>
</interface>)";

class NSNibTest : public UITest {
protected:
    static void SetUpTestSuite() {
        NSClass::add(NSClass::of<Meter>());
        NSClass::add(NSClass::of<Mirror>());
    }

    // A text that can't be parsed and one that can't be instantiated both come back as nullopt.
    static std::optional<NSNib::Objects> load(std::string_view text, NSObject* owner = nullptr) {
        const auto nib = NSNib::fromString(text);
        return nib ? nib->instantiate(owner) : std::nullopt;
    }

    // Must be declared before the bundle, which is built from its path.
    TemporaryFolder folder;
    Bundle bundle{folder.path()};
};

TEST_F(NSNibTest, AControllerGetsItsViewLaidOutAndItsOutletsConnected) {
    // The three bytes are the UTF-8 byte order mark, which has to be accepted in front of the XML
    // declaration.
    folder.write("Bar.nib", "\xEF\xBB\xBF"s.append(bar));
    const auto owner = make<Owner>("Bar", bundle);
    const Ref view = show(Ref(&owner->view()));
    ui.settle();

    EXPECT_EQ(view->identifier(), "bar");
    // The width is 16 + 100 + 8 = 124. All four named objects, the plain model among them, are
    // connected before viewDidLoad runs.
    EXPECT_EQ(view->frame().size, (CGSize{124, 40}));
    EXPECT_EQ(owner->outletsWhenLoaded, 4u);

    const auto* meter = as<Meter>(owner->outlets["meter"]);
    // The constraints win over the frame in the file. The gap of 5 is at the top, so the height is
    // 40 - 5 = 35 and y is 0.
    EXPECT_EQ(meter->frame(), (CGRect{16, 0, 100, 35}));
    EXPECT_EQ(meter->limit, 2.5);
    // "dot" comes after the meter in the file, so a count of 2 shows that views wake up once their
    // siblings are in place.
    EXPECT_EQ(meter->siblingsWhenAwoken, 2u);
    EXPECT_EQ(view->subviews().back()->frame(), (CGRect{1, 2, 3, 4}));
}

TEST_F(NSNibTest, AContainerWithAFrameKeepsItAndEachLoadMakesNewObjects) {
    const auto nib = NSNib::fromString(R"(<interface><object class="NSView" frame="5 5 80 30">
        <object class="NSView" identifier="a"/><constraints format="H:|[a]|"/><constraints format="V:|[a]|"/>
        </object></interface>)");
    const Ref view = as<NSView>(nib->instantiate().value().at(0));
    content().addSubview(view);
    ui.settle();
    EXPECT_EQ(view->frame(), (CGRect{5, 5, 80, 30}));
    EXPECT_EQ(view->subviews().at(0)->frame(), (CGRect{0, 0, 80, 30}));
    EXPECT_FALSE(nib->instantiate().value().at(0) == view);
}

TEST_F(NSNibTest, AFaultyFileGivesNothingAndLeavesNothingBehind) {
    // The nesting is well formed, so its depth is the one thing that can be refused.
    std::string deep;
    for (int level = 0; level < 10'000; ++level)
        deep += "<object class='NSView'>";
    for (int level = 0; level < 10'000; ++level)
        deep += "</object>";

    // Most entries break a single rule. The s suffix keeps the text after the zero byte, which
    // would otherwise end the string there.
    const std::string bodies[] = {
        "<object/>",
        "<object class='Unknown'/>",
        "<object class='NSView' class='NSView'/>",
        "<object class='NSView' identifier='first'/>",
        "<object class='NSView' identifier='\xff'/>",
        "<object class='NSView\0'/>"s,
        "<object class='NSView'>text</object>",
        "<object class='NSView' frame='1 2 3'/>",
        "<object class='NSView' frame='0 0 nan 1'/>",
        "<object class='NSView' frame='0 0 1,5 1'/>",
        "<object class='NSView' frame='0 0 -1 1'/>",
        "<object class='NSObject' frame='0 0 1 1'/>",
        "<object class='NSObject'><object class='NSView'/></object>",
        "<object class='NSView'><object class='NSObject'/></object>",
        "<object class='NSView'><constraints/></object>",
        "<object class='NSView'><constraints format='H:|[first]|'/></object>",
        "<object class='NSView' identifier='a'><constraints format='[a(1)]'><object/></constraints></object>",
        "<constraints format='[first(1)]'/>",
        "<object class='Meter' limit='-1'/>",
        "<object class='Mirror'/>",
        "<view/>",
        "</interface><interface>",
        deep,
    };
    const auto owner = make<Owner>();
    // Taken after the owner is made, so that a later difference can come only from the loads.
    const std::size_t objects = NSObject::liveObjectCount();
    for (const std::string& body : bodies) {
        // A good object comes before each fault, so there is already something to discard, and the
        // owner must not have been given it. It also makes "first" a duplicate in one entry and a
        // view outside the container in another.
        const std::string text = "<interface><object class='NSView' identifier='first'/>" + body + "</interface>";
        EXPECT_FALSE(load(text, owner.get())) << body.substr(0, 100);
    }
    for (std::size_t length = 0; length < bar.size(); ++length)
        EXPECT_FALSE(load(bar.substr(0, length), owner.get())) << length;
    EXPECT_TRUE(owner->outlets.empty());
    EXPECT_EQ(NSObject::liveObjectCount(), objects);
}

TEST_F(NSNibTest, AControllerStopsWithoutItsFileOrAViewInIt) {
    // This file can be read but holds no object, so the controller stops with a different message
    // than for a missing file.
    folder.write("Empty.nib", "<interface/>");
    EXPECT_DEATH(make<Owner>("Missing", bundle)->view(), "Can't load nib for class Owner.*Missing");
    EXPECT_DEATH(make<Owner>("Empty", bundle)->view(), "No view found in nib for class Owner");
}

}  // namespace
}  // namespace NuvriUIKit
