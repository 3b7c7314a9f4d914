/*
 * Checks the portable generator, the random helpers built on it and the rounding. Built against
 * the GNU C library, it also compares the generator with rand. The helper tests seed, note the raw
 * draws, seed alike again and check what the helper makes of them, so they rely on equal seeds
 * giving equal draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/PortableRandom.h"
#include "game/Random.h"
#include "game/Rounding.h"

#ifdef __GLIBC__
// The portable generator stands in for the C library's rand on every platform, so one clock gives
// one galaxy everywhere; here, on the C library it copies, the two must agree draw for draw.
TEST(PortableRandomTest, DrawsWhatTheGnuCLibraryRandDraws) {
    // Includes 0, which must act as 1, and the two largest, which don't fit a signed 32-bit
    // integer.
    const unsigned seeds[] = {0, 1, 2, 12345, 1767225855, 2147483648U, 4294967295U};
    for (const unsigned seed : seeds) {
        PortableRandom generator;
        generator.seed(seed);
        std::srand(seed);
        for (int i = 0; i < 100000; ++i) {
            // NOLINTNEXTLINE(cert-msc30-c,cert-msc50-cpp): the reference the generator copies.
            ASSERT_EQ(generator.next(), std::rand()) << "seed " << seed << ", draw " << i;
        }
    }
}
#endif

TEST(PortableRandomTest, SeedZeroIsSeedOneAndReseedingRepeats) {
    PortableRandom zero;
    zero.seed(0);
    PortableRandom one;
    one.seed(1);
    const int first = one.next();
    EXPECT_EQ(zero.next(), first);
    // This generator has already drawn once, so only a full reset brings its first draw back.
    one.seed(1);
    EXPECT_EQ(one.next(), first);
}

TEST(RandomTest, RandomUnitIsTheDrawOverTheLargestDraw) {
    seedRandom(7);
    const int draws[] = {rawDraw(), rawDraw(), rawDraw()};
    seedRandom(7);
    for (const int draw : draws) {
        // Dividing by the largest draw itself makes 1.0 a possible result, hence the inclusive
        // upper bound below.
        EXPECT_EQ(randomUnit(), static_cast<double>(draw) / PortableRandom::MAX_DRAW);
    }
    seedRandom(8);
    for (int i = 0; i < 10000; ++i) {
        const double unit = randomUnit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LE(unit, 1.0);
    }
}

TEST(RandomTest, RandomIntCoversOneToNAndNothingElse) {
    seedRandom(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = randomInt(8);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 8);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(randomInt(1), 1);

    seedRandom(5);
    const int draw = rawDraw();
    seedRandom(5);
    EXPECT_EQ(randomInt(100), draw % 100 + 1);
}

TEST(RandomTest, BetweenAndChanceUseOneUnitDraw) {
    seedRandom(11);
    const double unit = randomUnit();
    seedRandom(11);
    EXPECT_DOUBLE_EQ(randomBetween(1, 6), 1 + unit * 5);
    seedRandom(11);
    EXPECT_TRUE(chance(unit + 1e-9));
    seedRandom(11);
    EXPECT_FALSE(chance(unit));
}

TEST(RandomTest, AReplacedSourceFeedsEveryDrawUntilGivenBack) {
    seedRandom(9);
    const int fromGenerator = rawDraw();
    seedRandom(9);
    replaceDrawSource([] { return 41; });
    // 41 % 100 + 1 = 42, so the helper takes its draw from the replacement.
    EXPECT_EQ(randomInt(100), 42);
    EXPECT_EQ(rawDraw(), 41);
    // An empty function brings the generator back. It still gives its first draw after the seed,
    // because the two replaced draws did not advance it.
    replaceDrawSource({});
    EXPECT_EQ(rawDraw(), fromGenerator);
}

TEST(RoundingTest, RoundToIntRoundsHalfUpAndCutsTowardZero) {
    struct Case {
        double value;
        int rounded;
    };
    // 2.5 + 0.5 is cut to 3, and 0.49 + 0.5 = 0.99 to 0; below zero the cut goes up, from -2.2 to
    // -2.
    const Case cases[] = {{2.4, 2}, {2.5, 3}, {0.49, 0}, {-0.4, 0}, {-2.7, -2}, {7.0, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.value), c.rounded) << c.value;
    }
}
