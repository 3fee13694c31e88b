/*
 * Checks, through a hash set and direct comparison, which values count as the same key.
 */
#include "platform/core/AnyHashable.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace NuvriUIKit {
namespace {

enum class Fruit { apple, pear };
enum class Tree { oak, ash };

TEST(AnyHashableTest, TellsTypesApartButNotKindsOfIntegerOrText) {
    // The number 1, true and "1" are three keys, yet 1UL below finds the int 1.
    const std::unordered_set<AnyHashable> distinct{1, 2, true, "1", Fruit::pear, Tree::ash};
    EXPECT_EQ(distinct.size(), 6U);
    for (const AnyHashable& same : std::initializer_list<AnyHashable>{1UL, std::string("1"), Tree::ash})
        EXPECT_TRUE(distinct.contains(same));
    EXPECT_NE(AnyHashable(Fruit::apple), AnyHashable(Tree::oak));
}

}  // namespace
}  // namespace NuvriUIKit
