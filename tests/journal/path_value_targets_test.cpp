#include "journal/path_value_targets.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(PathValueTargets, APairIsNewOnceAndTheKindTellsTargetsApart) {
    path_value_targets set;
    int value = 0;
    bool flag = false;
    EXPECT_TRUE(set.add(&value, 2));
    EXPECT_FALSE(set.add(&value, 2));
    EXPECT_TRUE(set.add(&value, 23));  // the same address under another kind
    EXPECT_TRUE(set.add(&flag, 1));
    EXPECT_EQ(3u, set.size());

    set.clear();
    EXPECT_EQ(0u, set.size());
    EXPECT_TRUE(set.add(&value, 2));
    EXPECT_FALSE(set.add(&value, 2));
}

// Far more targets than the first room holds (neighbouring ints, the
// addresses a path's records mostly write): every one is found again after
// the set has grown, and none is taken for another.
TEST(PathValueTargets, GrowingKeepsEveryTarget) {
    std::vector<int> targets(5000);
    path_value_targets set;
    for (int& t : targets) EXPECT_TRUE(set.add(&t, 2));
    EXPECT_EQ(targets.size(), set.size());
    for (int& t : targets) EXPECT_FALSE(set.add(&t, 2));
    set.clear();
    for (int& t : targets) ASSERT_TRUE(set.add(&t, 2));
}

}  // namespace
