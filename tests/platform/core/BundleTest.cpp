/*
 * Builds small folder trees on disk and checks that bundle lookups by name, type and subfolder
 * stay inside the bundle. It then checks which resource folder a class is mapped to, and how file
 * queries treat paths with a NUL and a pipe.
 */
#include "platform/core/Bundle.h"

#include "platform/core/FileManager.h"
#include "platform/core/NSObject.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(BundleTest, FindsFilesByNameAndTypeAndNothingOutside) {
    const TemporaryFolder folder;
    const std::string secret = folder.write("secret.ttf");
    const std::string logo = folder.write("app/logo.png");
    const std::string regular = folder.write("app/fonts/regular.ttf");
    const std::string bold = folder.write("app/fonts/bold.ttf");
    const std::string licence = folder.write("app/fonts/licence-ttf");
    // A folder whose own name ends in .ttf: a search by type must neither list it nor enter it.
    folder.write("app/fonts/old.ttf/thin.ttf");
    const Bundle bundle(folder.path() + "/app/");

    EXPECT_EQ(bundle, Bundle(folder.path() + "/app"));
    EXPECT_EQ(bundle.pathForResource("logo", "png"), logo);
    EXPECT_EQ(bundle.pathForResource("logo.png"), logo);
    // Each of these names something that exists, so the empty answer comes from its being a folder
    // or lying outside.
    for (const std::string& name : {std::string("fonts"), std::string("../secret.ttf"), secret})
        EXPECT_EQ(bundle.pathForResource(name), std::nullopt) << name;

    // The order is by name, since regular was written before bold. The file licence-ttf has no dot
    // and so has no type.
    EXPECT_THAT(bundle.pathsForResources("ttf", "fonts"), ElementsAre(bold, regular));
    EXPECT_THAT(bundle.pathsForResources("", "fonts"), ElementsAre(bold, licence, regular));
    EXPECT_THAT(bundle.pathsForResources(""), ElementsAre(logo));
    EXPECT_THAT(bundle.pathsForResources("", ".."), IsEmpty());
    EXPECT_THAT(bundle.pathsForResources("", "missing"), IsEmpty());
}

TEST(BundleTest, AClassBelongsToTheProgramOrLibraryThatDefinesIt) {
    EXPECT_THAT(Bundle::forClass(typeid(NSObject)).resourcePath(), EndsWith("/lib/NuvriUIKit.resources"));
    EXPECT_THAT(Bundle::forClass(typeid(*this)).resourcePath(), EndsWith("/bin/test-platform-core.resources"));

    // The main bundle is shared by the whole process, so the empty bundle set below must bring the
    // usual one back.
    const Bundle usual = Bundle::main();
    Bundle::setMain(Bundle("/opt/mail"));
    EXPECT_EQ(Bundle::forClass(typeid(*this)), Bundle("/opt/mail"));
    Bundle::setMain({});
    EXPECT_EQ(Bundle::main(), usual);
}

TEST(FileManagerTest, NeitherStopsAtANulNorWaitsOnAPipe) {
    const TemporaryFolder folder;
    const std::string file = folder.write("file", "ab");
    EXPECT_EQ(FileManager::contents(file), Data({'a', 'b'}));
    EXPECT_FALSE(FileManager::fileExists(file + '\0' + "more"));
    EXPECT_FALSE(FileManager::isDirectory(folder.path() + '\0'));

    // Opening a pipe for reading normally blocks until a writer comes, and none comes here.
    const std::string pipe = folder.path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(FileManager::fileExists(pipe));
    EXPECT_EQ(FileManager::contents(pipe), std::nullopt);
}

}  // namespace
}  // namespace NuvriUIKit
