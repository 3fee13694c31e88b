/*
 * Checks that controls call their subclasses' overrides while being made, and keep what a subclass
 * constructor has set. The overrides record their calls, and the tests read the record as soon as
 * make() returns.
 */
#include "NuvriUIKit/buttons/NRUKCheckBox.h"
#include "NuvriUIKit/buttons/NRUKRadioButton.h"
#include "NuvriUIKit/buttons/NRUKTextButton.h"
#include "platform/text/NSFont.h"
#include "tests/support/ThemedTest.h"

#include <string>
#include <vector>

namespace NuvriUIKit {
namespace {

using SubclassingTest = ThemedTest;

class LoggingButton final : public NRUKTextButton {
public:
    void updateStyle() override { log.emplace_back("style"); }
    void updateStackConstraints() override { log.emplace_back("constraints"); }

    std::vector<std::string> log;

private:
    // The base runs first and calls the other two overrides, hence "setup" comes last in the log.
    // In C++ a base constructor cannot reach an override, so this has to run after construction.
    void setup() override {
        NRUKTextButton::setup();
        log.emplace_back("setup");
    }
};

template <class Mark> class CountingMark final : public Mark {
public:
    void updateImage() override { ++updates; }

    int updates = 0;
};

class Heading final : public NRUKStatefulLabel {
public:
    Heading() { setFont(NSFont::systemFont(30)); }
};

TEST_F(SubclassingTest, OverridesGiveAControlItsFirstLook) {
    EXPECT_THAT(make<LoggingButton>()->log, testing::ElementsAre("style", "constraints", "setup"));
    EXPECT_EQ(make<CountingMark<NRUKCheckBox>>()->updates, 1);
    EXPECT_EQ(make<CountingMark<NRUKRadioButton>>()->updates, 1);
}

TEST_F(SubclassingTest, ALabelKeepsTheFontThatItsConstructorSet) {
    EXPECT_EQ(make<Heading>()->animatableFontSize(), 30);
}

}  // namespace
}  // namespace NuvriUIKit
