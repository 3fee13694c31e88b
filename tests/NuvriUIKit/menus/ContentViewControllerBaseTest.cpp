/*
 * Checks that a content controller loads views by class name and stacks its two children. The
 * fixture writes small nibs into a temporary folder and makes that folder the main bundle. Main
 * names both child classes, while Unfinished names none and has to stop.
 */
#include "NuvriUIKit/menus/controllers/ContentViewControllerBase.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

struct Strip : TitleBarBackgroundControllerBase {};
struct Body : ModuleBackgroundControllerBase {};
struct Unfinished : ContentViewControllerBase {};

struct Main : ContentViewControllerBase {
    using ContentViewControllerBase::ContentViewControllerBase;

    Class<ModuleBackgroundControllerBase> moduleBackgroundControllerClass() const override {
        return Class<ModuleBackgroundControllerBase>::of<Body>();
    }
    Class<TitleBarBackgroundControllerBase> titleBarBackgroundControllerClass() const override {
        return Class<TitleBarBackgroundControllerBase>::of<Strip>();
    }
};

class ContentViewControllerBaseTest : public ThemedTest {
protected:
    ContentViewControllerBaseTest() {
        for (const char* name : {"Main.nib", "Body.nib", "Unfinished.nib"})
            folder.write(name, R"(<interface><object class="NSView"/></interface>)");
        // The height of 40 comes from the nib, so the title bar's frame below also shows that this
        // file was loaded.
        folder.write("Strip.nib", R"nib(<interface><object class="NSView" identifier="strip">
            <constraints format="V:[strip(40)]"/></object></interface>)nib");
        Bundle::setMain(Bundle(folder.path()));
    }
    // The main bundle is shared by the whole process, so it is reset here, while the folder still
    // exists.
    ~ContentViewControllerBaseTest() override { Bundle::setMain(std::nullopt); }

    TemporaryFolder folder;
};

TEST_F(ContentViewControllerBaseTest, LoadsEachViewByClassNameAndPutsTheTitleBarOverTheModule) {
    // No nib has the name passed in, so loading works just because the class name is used instead.
    const auto controller = make<Main>("SomeOtherName", std::nullopt);
    window->setContentViewController(controller);
    window->setContentSize({500, 200});
    EXPECT_THAT(controller->children(),
                testing::ElementsAre(controller->titleBarContentController(), controller->contentModuleController()));
    // Counted from the bottom, 200 - 40 = 160: the strip is on top and the module fills the rest.
    EXPECT_EQ(controller->titleBarContentController()->view().frame(), (CGRect{0, 160, 500, 40}));
    EXPECT_EQ(controller->contentModuleController()->view().frame(), (CGRect{0, 0, 500, 160}));
}

TEST_F(ContentViewControllerBaseTest, SubclassThatNamesNoChildrenStops) {
    // Unfinished has a nib of its own, so a missing file cannot be what stops it.
    EXPECT_DEATH(make<Unfinished>()->view(), "not implemented");
}

}  // namespace
}  // namespace NuvriUIKit
