/*
 * Checks how a galaxy is generated, looked up and kept in count as ships and starbases are lost.
 * Random numbers are fixed by a seed or by a scripted list of draws before generate() runs, so
 * exact totals can be expected. Generation fills the 8 by 8 grid, then enters the ship's quadrant,
 * which prints the opening text and fills the sector map. output() hands over the text printed
 * since its last call, so each run's text can be compared alone.
 */
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/PrintedText.h"

using GalaxyTest = GameFixture;

TEST_F(GalaxyTest, GenerationCountsEveryQuadrantAndEntersTheShipsQuadrant) {
    seedRandom(1);
    galaxy().generate(ship());

    // The galaxy keeps running totals beside the quadrants' own counts. Summing the grid and
    // comparing both with the same numbers catches a change made to one and not the other.
    int enemies = 0;
    int starbases = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const Quadrant& quadrant = galaxy().getQuadrant(row, column);
            EXPECT_EQ(quadrant.getLocation(), Location(row, column));
            EXPECT_EQ(quadrant.getRegionName(), regionName(row, column));
            EXPECT_GE(quadrant.getStarCount(), 1);
            EXPECT_LE(quadrant.getStarCount(), 8);
            EXPECT_GE(quadrant.getEnemyCount(), 0);
            EXPECT_LE(quadrant.getEnemyCount(), 3);
            EXPECT_FALSE(quadrant.isKnown());
            enemies += quadrant.getEnemyCount();
            starbases += quadrant.getStarbaseCount();
        }
    }
    // Seed 1 draws 14 enemy ships and 4 starbases; the ship's quadrant (4, 4) has neither.
    EXPECT_EQ(galaxy().getTotalEnemies(), 14);
    EXPECT_EQ(galaxy().getTotalStarbases(), 4);
    EXPECT_EQ(enemies, 14);
    EXPECT_EQ(starbases, 4);
    EXPECT_EQ(output(),
              "\nYour mission begins with your starship located\n"
              "in the galactic quadrant Vega.\n\n");
    EXPECT_EQ(sectors().cellAt(ship().location), SectorContent::Ship);
}

// A mission in the same process after another sees the galaxy a fresh game would.
TEST_F(GalaxyTest, GenerationForgetsEverythingOfTheLastMission) {
    // Holds copied values, since getQuadrant() gives a reference into the galaxy and the next
    // generate() changes what it refers to.
    struct Counts {
        int enemies;
        int starbases;
        int stars;
        bool known;
    };
    // Walks row by row, so index i names the same quadrant in both snapshots: i = 8 is (2, 1).
    const auto countsOf = [this] {
        std::vector<Counts> counts;
        for (int row = 1; row <= 8; ++row) {
            for (int column = 1; column <= 8; ++column) {
                const Quadrant& quadrant = galaxy().getQuadrant(row, column);
                counts.push_back({quadrant.getEnemyCount(), quadrant.getStarbaseCount(),
                                  quadrant.getStarCount(), quadrant.isKnown()});
            }
        }
        return counts;
    };
    const auto generateFrom = [this](const unsigned seed) {
        seedRandom(seed);
        galaxy().generate(ship());
        return output();
    };
    const std::string firstEntry = generateFrom(1);
    const std::vector<Counts> fresh = countsOf();
    const int enemies = galaxy().getTotalEnemies();
    const int starbases = galaxy().getTotalStarbases();

    // An earlier mission in another galaxy, scanned everywhere, with ships and a starbase added.
    generateFrom(10);
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            Quadrant& quadrant = galaxy().getQuadrant(row, column);
            quadrant.markKnown();
            galaxy().addEnemies(quadrant, 1);
        }
    }
    // This helper also sets the starbase's place on the current sector map, which gives the last
    // check below something to find forgotten.
    addStarbase(Location(1, 1));

    EXPECT_EQ(generateFrom(1), firstEntry);
    const std::vector<Counts> again = countsOf();
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again[i].enemies, fresh[i].enemies);
        EXPECT_EQ(again[i].starbases, fresh[i].starbases);
        EXPECT_EQ(again[i].stars, fresh[i].stars);
        EXPECT_FALSE(again[i].known);
    }
    EXPECT_EQ(galaxy().getTotalEnemies(), enemies);
    EXPECT_EQ(galaxy().getTotalStarbases(), starbases);
    // Seed 1 leaves the ship's quadrant without a starbase, so the location must be back at (0,
    // 0), not the (1, 1) set above.
    EXPECT_EQ(sectors().getStarbaseLocation(), Location());
}

TEST_F(GalaxyTest, AGalaxyWithoutStarbasesGetsOneAndAnEscortWhenItIsThinlyHeld) {
    // All 64 starbase draws fail. Of 4 or 5 enemy ships, quadrant (1, 1) holds 3 and (1, 2) the
    // rest; the guarantee picks a quadrant that held 0, 1 or 2.
    struct Case {
        // The chosen quadrant gets an escort while it holds fewer than two ships: 0 becomes 1 and
        // 1 becomes 2, both raising the total from 4 to 5. With 5 ships, (1, 2) already holds 2,
        // so the total stays 5.
        int enemies;
        Location quadrant;
        int enemiesThere;
        int totalEnemies;
    };
    const Case cases[] = {
        {4, Location(8, 8), 1, 5},
        {4, Location(1, 2), 2, 5},
        {5, Location(1, 2), 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemies) + " enemy ships, the starbase in " +
                     printedText(c.quadrant));
        galaxy() = Galaxy();
        // Scripted draws are used in order, so the starbase's row and column must follow the
        // galaxy's own draws. For (8, 8) the tail is picks 8, 8, 1, 1.
        std::vector<int> draws = galaxyDraws(Location(4, 4), c.enemies, 0);
        // Then the ship's quadrant is entered, its one star placed at (1, 1).
        draws.insert(draws.end(), {pickDraw(c.quadrant.row), pickDraw(c.quadrant.column),
                                   pickDraw(1), pickDraw(1)});
        scriptDraws(draws);

        galaxy().generate(ship());

        EXPECT_EQ(galaxy().getTotalStarbases(), 1);
        EXPECT_EQ(galaxy().getQuadrant(c.quadrant).getStarbaseCount(), 1);
        EXPECT_EQ(galaxy().getQuadrant(c.quadrant).getEnemyCount(), c.enemiesThere);
        EXPECT_EQ(galaxy().getTotalEnemies(), c.totalEnemies);
        output();
    }
}

TEST_F(GalaxyTest, LookupsOffTheGridGiveTheOutsideQuadrant) {
    Quadrant& outside = Quadrant::outside();
    // Addresses are compared, not contents: an index of 0 or 9 must give the one shared outside
    // quadrant, while neighbours on the grid are separate objects.
    EXPECT_EQ(&galaxy().getQuadrant(0, 4), &outside);
    EXPECT_EQ(&galaxy().getQuadrant(9, 1), &outside);
    EXPECT_EQ(&galaxy().getQuadrant(3, 0), &outside);
    EXPECT_EQ(&galaxy().getQuadrant(Location(5, 9)), &outside);
    EXPECT_NE(&galaxy().getQuadrant(8, 8), &outside);
    EXPECT_NE(&galaxy().getQuadrant(1, 1), &galaxy().getQuadrant(1, 2));

    // Even when marked known, the outside quadrant must keep its counts hidden.
    outside.markKnown();
    EXPECT_EQ(printedText(galaxy().getQuadrant(0, 4)), " *** :");
}

TEST_F(GalaxyTest, KillsAnswerWhetherAnyAreLeft) {
    galaxy().addEnemies(galaxy().getQuadrant(1, 1), 5);
    galaxy().addStarbase(galaxy().getQuadrant(1, 1));
    EXPECT_TRUE(galaxy().enemyDestroyed());
    EXPECT_EQ(galaxy().getTotalEnemies(), 4);
    // Three more kills take 4 down to 1, so the next call destroys the last ship and answers
    // false.
    for (int i = 0; i < 3; ++i) {
        galaxy().enemyDestroyed();
    }
    EXPECT_FALSE(galaxy().enemyDestroyed());
    EXPECT_EQ(galaxy().getTotalEnemies(), 0);
    EXPECT_FALSE(galaxy().starbaseDestroyed());
    EXPECT_EQ(galaxy().getTotalStarbases(), 0);
}
