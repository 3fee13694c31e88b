/*
 * Checks tokens, which are global functions that can be replaced at run time and copied from one
 * another. They are shared by all tests here, so the fixture resets them after each one.
 */
#include "NuvriUIKit/style/tokens/DesignToken.h"

#include <gtest/gtest.h>

#include <string>

namespace NuvriUIKit {
namespace {

using Token = DesignToken<int(int)>;

constinit Token twice{[](int key) { return 2 * key; }};
constinit Token required{RequiredToken{}};
constinit Token branded{RequiredToken{"Setup by brand definition"}};
constinit Token firstSeeded{SeededFrom(twice)};
constinit Token secondSeeded{SeededFrom(twice)};

// With no destructor to run at exit, a token stays usable while other globals are being destroyed.
static_assert(std::is_trivially_destructible_v<Token>);
static_assert(!std::is_assignable_v<const Token&, Token::Function>);

class DesignTokenTest : public testing::Test {
    void TearDown() override { resetDesignTokens(); }
};

TEST_F(DesignTokenTest, AssigningATokenTakesItsPresentFunction) {
    required = twice;
    // Captures the present function, not the token, which would end up calling itself. For 4 the
    // result is 2 * 4 + 1 = 9.
    twice = [stock = twice.function()](int key) { return stock(key) + 1; };
    EXPECT_EQ(required(4), 8);
    EXPECT_EQ(twice(4), 9);
}

TEST_F(DesignTokenTest, ARequiredTokenStopsWithItsMessageOnlyWhenCalled) {
    twice = branded;
    EXPECT_DEATH(required(0), "^Not set");
    EXPECT_DEATH(twice(0), "^Setup by brand definition");
}

TEST_F(DesignTokenTest, EachSeededTokenTakesItsSourceAtItsOwnFirstUse) {
    EXPECT_EQ(firstSeeded(4), 8);
    twice = [](int) { return 1; };
    // Being copied counts as a first use: secondSeeded settles on the function that returns 1, and
    // the next replacement no longer reaches it.
    required = secondSeeded;
    twice = [](int) { return 2; };
    EXPECT_EQ(firstSeeded(4), 8);
    EXPECT_EQ(secondSeeded(4), 1);

    resetDesignTokens();
    EXPECT_EQ(secondSeeded(4), 8);
}

TEST_F(DesignTokenTest, AFunctionMayReplaceItselfAndIsThenReleased) {
    auto text = std::make_shared<std::string>("four");
    const std::weak_ptr watch = text;
    twice = [text = std::move(text)](int) {
        // The running function is replaced here but still reads its capture below, so it must be
        // kept alive until it returns.
        twice = [](int) { return 0; };
        return static_cast<int>(text->size());
    };
    EXPECT_EQ(twice(0), 4);
    EXPECT_EQ(twice(0), 0);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace NuvriUIKit
