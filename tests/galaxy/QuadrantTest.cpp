/*
 * Covers a single quadrant: its region name, its printed counts, what entering it announces, and
 * how kills lower its count. generate() draws only the counts; enter() later draws the sectors for
 * them, so a scripted test supplies draws twice, once before each call. The kill test works on the
 * fixture's ship quadrant, whose enemy list lives in the sector map.
 */
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/PrintedText.h"

class QuadrantTest : public GameFixture {
protected:
    // 3 enemy ships, no starbase and 8 stars.
    void scriptCrowdedQuadrant() { scriptDraws({pickDraw(99), pickDraw(1), pickDraw(8)}); }
    // No enemy ship, no starbase and 1 star.
    void scriptSparseQuadrant() { scriptDraws({pickDraw(1), pickDraw(1), pickDraw(1)}); }
};

TEST(QuadrantNames, EachRowHasALeftAndARightRegion) {
    struct Case {
        int row;
        int column;
        const char* name;
    };
    // The name changes between columns 4 and 5: row 2 goes from Rigel to Deneb. The draws in
    // generate() are left unscripted, as they don't affect the name.
    const Case cases[] = {{1, 1, "Antares"},   {1, 4, "Antares"},  {1, 5, "Sirius"},
                          {2, 4, "Rigel"},     {2, 5, "Deneb"},    {4, 1, "Vega"},
                          {5, 8, "Aldebaran"}, {7, 5, "Arcturus"}, {8, 4, "Pollux"},
                          {8, 8, "Spica"}};
    for (const Case& c : cases) {
        EXPECT_EQ(regionName(c.row, c.column), c.name) << c.row << ", " << c.column;
        Quadrant quadrant;
        quadrant.generate(c.row, c.column);
        EXPECT_EQ(quadrant.getRegionName(), c.name);
    }
}

TEST_F(QuadrantTest, PrintShowsTheCountsOnlyOnceKnown) {
    scriptCrowdedQuadrant();
    Quadrant quadrant;
    quadrant.generate(2, 4);
    EXPECT_EQ(printedText(quadrant), " *** :");
    quadrant.markKnown();
    // The digits are enemy ships, starbases and stars in that order, so 3, 0 and 8 print as 308.
    // Zeros in front are kept, as 001 shows below.
    EXPECT_EQ(printedText(quadrant), " 308 :");
    quadrant.placeStarbase();
    EXPECT_EQ(printedText(quadrant), " 318 :");

    Quadrant sparse;
    scriptSparseQuadrant();
    sparse.generate(1, 1);
    sparse.markKnown();
    EXPECT_EQ(printedText(sparse), " 001 :");
}

TEST_F(QuadrantTest, EntryAnnouncesTheRegionThenWarnsOfEnemyShips) {
    Quadrant& quadrant = shipQuadrant();
    scriptCrowdedQuadrant();
    quadrant.generate(4, 4);
    setShields(150);
    // The draws for generate() are used up by now; these place the 3 enemy ships and 8 stars
    // during entry.
    scriptDraws(entryDraws(3, false, 8));
    quadrant.enter(ship(), "Now entering %s quadrant...\n\n");
    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{"Now entering Vega quadrant...", "",
                                        "Combat Area  Condition Red", "Shields Dangerously Low"}));
    EXPECT_EQ(sectors().getEnemies().size(), 3u);
}

TEST_F(QuadrantTest, EntryOfAQuietQuadrantOrOfNowhereSaysNoMore) {
    scriptSparseQuadrant();
    shipQuadrant().generate(4, 4);
    ASSERT_EQ(shipQuadrant().getEnemyCount(), 0);
    scriptDraws(entryDraws(0, false, 1));
    shipQuadrant().enter(ship(), "Now entering %s quadrant...\n\n");
    EXPECT_EQ(output(), "Now entering Vega quadrant...\n\n");

    // Never generated, so it stands nowhere in the galaxy: nothing to announce.
    Quadrant nowhere;
    nowhere.enter(ship(), "Now entering %s quadrant...\n\n");
    EXPECT_EQ(output(), "");
}

TEST_F(QuadrantTest, KillsHereKeepTheQuadrantsCount) {
    // The reference is read again after another ship is added and this one destroyed, so list
    // entries must keep their address until the purge.
    Enemy& first = addEnemy(Location(2, 2), 150);
    addEnemy(Location(6, 6), 150);
    ASSERT_EQ(shipQuadrant().getEnemyCount(), 2);

    shipQuadrant().destroyEnemy(sectors().getEnemies().begin());
    EXPECT_TRUE(first.isDestroyed());
    EXPECT_EQ(shipQuadrant().getEnemyCount(), 1);

    // The torpedoes lower the count by the sector they hit, even where no ship is listed.
    shipQuadrant().destroyEnemyAt(Location(7, 1));
    EXPECT_EQ(shipQuadrant().getEnemyCount(), 0);
    EXPECT_EQ(sectors().cellAt(Location(6, 6)), SectorContent::Enemy);

    // The purge goes by each entry's own destroyed state, not by the count: the ship at (6, 6)
    // stays listed although the count is 0.
    shipQuadrant().purgeDestroyedEnemies();
    EXPECT_EQ(sectors().getEnemies().size(), 1u);
}
