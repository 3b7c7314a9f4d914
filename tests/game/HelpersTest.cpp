/*
 * Ties the random helpers to the C library's generator by seeding it, noting a draw, seeding it
 * alike again and checking what the helper makes of that same draw; rounding is checked from a
 * table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "game/Helpers.h"

TEST(HelpersTest, RandomUnitIsTheDrawOverRandMax) {
    std::srand(7);
    const int draws[] = {std::rand(), std::rand(), std::rand()};
    std::srand(7);
    for (const int draw : draws) {
        EXPECT_EQ(randomUnit(), static_cast<double>(draw) / RAND_MAX);
    }
    std::srand(8);
    for (int i = 0; i < 10000; ++i) {
        const double unit = randomUnit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LE(unit, 1.0);
    }
}

TEST(HelpersTest, RandomIntCoversOneToNAndNothingElse) {
    std::srand(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = randomInt(8);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 8);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(randomInt(1), 1);

    std::srand(5);
    const int draw = std::rand();
    std::srand(5);
    // A remainder of 0 gives 1 and a remainder of 99 gives 100.
    EXPECT_EQ(randomInt(100), draw % 100 + 1);
}

TEST(HelpersTest, BetweenAndChanceUseOneUnitDraw) {
    std::srand(11);
    const double unit = randomUnit();
    std::srand(11);
    EXPECT_DOUBLE_EQ(randomBetween(1, 6), 1 + unit * 5);
    std::srand(11);
    // The comparison is strict: a draw just below the given odds succeeds, one equal to them
    // fails.
    EXPECT_TRUE(chance(unit + 1e-9));
    std::srand(11);
    EXPECT_FALSE(chance(unit));
}

TEST(HelpersTest, RoundToIntRoundsHalfUpAndCutsTowardZero) {
    struct Case {
        double value;
        int rounded;
    };
    // A half is added before the cut: -2.7 becomes -2.2 and then -2, and -0.4 becomes 0.1 and then
    // 0.
    const Case cases[] = {{2.4, 2}, {2.5, 3}, {0.49, 0}, {-0.4, 0}, {-2.7, -2}, {7.0, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.value), c.rounded) << c.value;
    }
}
