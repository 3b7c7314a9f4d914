/*
 * Exercises the 8 by 8 sector map of the quadrant the ship is in: filling it from the quadrant's
 * counts, reading and printing cells, and removing enemy ships and starbases. Scripted draws
 * decide where objects land, and a count of cells by content shows that nothing is lost or
 * doubled. A kill passes through three places, the cell, the galaxy's total and the enemy list;
 * the first two change at once, while the list entry waits for purgeDestroyedEnemies().
 */
#include <map>
#include <sstream>
#include <vector>

#include "support/GameFixture.h"

namespace {

// Kinds that don't occur get no entry, so at() on such a kind throws and fails the test instead of
// reading as 0.
std::map<SectorContent, int> census(const SectorMap& map) {
    std::map<SectorContent, int> counts;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            ++counts[map.cellAt(row, column)];
        }
    }
    return counts;
}

}  // namespace

class SectorMapTest : public GameFixture {
protected:
    // The ship's quadrant (4, 4) with three enemy ships, a starbase and eight stars.
    void fillShipsQuadrant() {
        // The starbase draw is scripted to fail, so the starbase added by placeStarbase() is the
        // only one.
        scriptDraws({pickDraw(99), pickDraw(1), pickDraw(8)});
        shipQuadrant().generate(4, 4);
        shipQuadrant().placeStarbase();
        ASSERT_EQ(shipQuadrant().getEnemyCount(), 3);
        ASSERT_EQ(shipQuadrant().getStarCount(), 8);
    }
};

TEST_F(SectorMapTest, PopulatePlacesEveryObjectAroundTheShip) {
    fillShipsQuadrant();
    // The draws: each enemy ship's sector then its energy, the starbase, the stars.
    const std::vector<Enemy> expected = {Enemy(Location(1, 1), 101), Enemy(Location(2, 5), 250),
                                         Enemy(Location(8, 8), 299)};
    std::vector<int> draws;
    for (const Enemy& enemy : expected) {
        // Energy is drawn as the amount above 100, so 250 is scripted as 150. The order must match
        // populate(), or a sector would be read as an energy and shift the draws that follow.
        draws.insert(draws.end(),
                     {pickDraw(enemy.getLocation().row), pickDraw(enemy.getLocation().column),
                      pickDraw(enemy.getEnergy() - 100)});
    }
    const Location starbase(6, 2);
    draws.insert(draws.end(), {pickDraw(starbase.row), pickDraw(starbase.column)});
    // The stars along row 7.
    for (int column = 1; column <= 8; ++column) {
        // Row 7 is clear of the ship, the enemy ships and the starbase, so no star is drawn onto a
        // taken cell.
        draws.insert(draws.end(), {pickDraw(7), pickDraw(column)});
    }
    scriptDraws(draws);

    sectors().populate(shipQuadrant(), ship());

    const auto counts = census(sectors());
    EXPECT_EQ(counts.at(SectorContent::Ship), 1);
    EXPECT_EQ(counts.at(SectorContent::Enemy), 3);
    EXPECT_EQ(counts.at(SectorContent::Starbase), 1);
    EXPECT_EQ(counts.at(SectorContent::Star), 8);
    // 64 cells less 1 ship, 3 enemy ships, 1 starbase and 8 stars.
    EXPECT_EQ(counts.at(SectorContent::Empty), 51);
    EXPECT_EQ(sectors().cellAt(ship().location), SectorContent::Ship);
    EXPECT_EQ(sectors().getStarbaseLocation(), starbase);
    EXPECT_EQ(sectors().cellAt(sectors().getStarbaseLocation()), SectorContent::Starbase);

    ASSERT_EQ(sectors().getEnemies().size(), 3u);
    auto enemy = sectors().getEnemies().begin();
    // The list keeps the order of the draws, so both can be walked side by side.
    for (const Enemy& drawn : expected) {
        EXPECT_EQ(enemy->getLocation(), drawn.getLocation());
        EXPECT_EQ(enemy->getEnergy(), drawn.getEnergy());
        EXPECT_GE(enemy->getEnergy(), 100);
        EXPECT_LE(enemy->getEnergy(), 299);
        EXPECT_EQ(sectors().cellAt(enemy->getLocation()), SectorContent::Enemy);
        ++enemy;
    }
}

TEST_F(SectorMapTest, ReentryRebuildsTheMapFromTheCounts) {
    fillShipsQuadrant();
    scriptDraws(entryDraws(3, true, 8));
    shipQuadrant().enter(ship(), "");
    shipQuadrant().destroyEnemy(sectors().getEnemies().begin());
    shipQuadrant().purgeDestroyedEnemies();
    // The ship enters at another sector this time. A single Ship cell afterwards proves that the
    // old one at (4, 4) was wiped and the map wasn't merely added to.
    placeShip(Location(4, 4), Location(8, 1));
    scriptDraws(entryDraws(2, true, 8));

    shipQuadrant().enter(ship(), "");
    const auto counts = census(sectors());
    EXPECT_EQ(sectors().getEnemies().size(), 2u);
    EXPECT_EQ(counts.at(SectorContent::Enemy), 2);
    EXPECT_EQ(counts.at(SectorContent::Ship), 1);
    EXPECT_EQ(counts.at(SectorContent::Star), 8);
    EXPECT_EQ(sectors().cellAt(Location(8, 1)), SectorContent::Ship);
}

TEST_F(SectorMapTest, PositionsOffTheGridReadTheOutsideCell) {
    struct Case {
        double row;
        double column;
    };
    // Real positions are truncated before the lookup: 0.9 and -0.5 become 0 and 9.2 becomes 9, all
    // off the grid, while 8.9 is still cell 8. An outside cell must not count as empty, or
    // something could move onto it.
    const Case cases[] = {{3, 9}, {0, 4}, {9.2, 1.0}, {0.9, 4}, {-0.5, 4}, {4, 9.5}};
    for (const Case& c : cases) {
        EXPECT_EQ(sectors().cellAt(c.row, c.column), SectorContent::Outside)
            << c.row << ", " << c.column;
        EXPECT_FALSE(sectors().isEmptyAt(c.row, c.column));
    }
    EXPECT_EQ(sectors().cellAt(3, 9), SectorContent::Outside);
    EXPECT_EQ(sectors().cellAt(0, 4), SectorContent::Outside);
    EXPECT_EQ(sectors().cellAt(9, 1), SectorContent::Outside);
    EXPECT_EQ(sectors().cellAt(4.7, 4.2), SectorContent::Ship);
    EXPECT_TRUE(sectors().isEmptyAt(8.9, 8.9));
}

TEST_F(SectorMapTest, ARowPrintsAsEightGlyphs) {
    placeShip(Location(4, 4), Location(2, 3));
    addStar(Location(2, 6));
    addEnemy(Location(2, 7), 200);
    addStarbase(Location(5, 1));
    const auto printedRow = [this](const int row) {
        std::ostringstream out;
        sectors().printRow(out, row);
        return out.str();
    };
    // Each cell takes three characters, so a row is 24 wide and column 3 starts at the seventh
    // character.
    EXPECT_EQ(printedRow(2), " .  . <V> .  .  * ]Z[ . ");
    EXPECT_EQ(printedRow(5), ">B< .  .  .  .  .  .  . ");
}

TEST_F(SectorMapTest, NextToStarbaseTakesTheNineCellsAroundTheShip) {
    struct Case {
        Location ship;
        Location starbase;
        bool next;
    };
    // (4, 8) and (5, 1) follow each other when cells are counted row by row, yet lie at opposite
    // edges; the test for neighbours must not wrap around. Diagonals count as next, two rows apart
    // does not.
    const Case cases[] = {
        {Location(4, 8), Location(5, 1), false}, {Location(4, 8), Location(5, 7), true},
        {Location(1, 1), Location(2, 2), true},  {Location(8, 8), Location(7, 7), true},
        {Location(4, 4), Location(3, 5), true},  {Location(4, 4), Location(4, 3), true},
        {Location(4, 4), Location(6, 4), false}, {Location(1, 8), Location(2, 1), false},
    };
    for (const Case& c : cases) {
        // Clearing must come first, since it would also wipe the ship and starbase placed for this
        // case.
        sectors().clear();
        placeShip(Location(4, 4), c.ship);
        sectors().placeStarbase(c.starbase);
        EXPECT_EQ(sectors().isNextToStarbase(ship()), c.next);
    }
}

TEST_F(SectorMapTest, AKillEmptiesTheCellAndCountsButKeepsTheEntryUntilThePurge) {
    addEnemy(Location(2, 2), 150);
    addEnemy(Location(3, 3), 0);
    addEnemy(Location(5, 5), 120);
    ASSERT_EQ(galaxy().getTotalEnemies(), 3);

    sectors().destroyEnemy(sectors().getEnemies().begin());
    EXPECT_EQ(sectors().cellAt(Location(2, 2)), SectorContent::Empty);
    EXPECT_EQ(galaxy().getTotalEnemies(), 2);
    // The entry is kept although its ship is gone, so code that walks the list has to check
    // isDestroyed() before the purge.
    ASSERT_EQ(sectors().getEnemies().size(), 3u);
    EXPECT_TRUE(sectors().getEnemies().front().isDestroyed());

    sectors().destroyEnemyAt(Location(5, 5));
    EXPECT_EQ(sectors().cellAt(Location(5, 5)), SectorContent::Empty);
    EXPECT_EQ(galaxy().getTotalEnemies(), 1);

    // No enemy ship is at (7, 7), so the galaxy's total stays 1.
    sectors().destroyEnemyAt(Location(7, 7));
    EXPECT_EQ(galaxy().getTotalEnemies(), 1);
    EXPECT_EQ(census(sectors()).at(SectorContent::Enemy), 1);

    // Energy exactly 0 still flies.
    sectors().purgeDestroyedEnemies();
    ASSERT_EQ(sectors().getEnemies().size(), 1u);
    EXPECT_EQ(sectors().getEnemies().front().getLocation(), Location(3, 3));
    EXPECT_EQ(sectors().cellAt(Location(3, 3)), SectorContent::Enemy);
}

TEST_F(SectorMapTest, DestroyingAStarbaseAnswersWhetherOthersRemain) {
    addStarbase(Location(6, 2));
    galaxy().addStarbase(galaxy().getQuadrant(1, 1));
    // The answer follows the galaxy's total, not this map: 2 falls to 1 and gives true, then 1
    // falls to 0 and gives false.
    EXPECT_TRUE(sectors().destroyStarbase());
    EXPECT_EQ(sectors().cellAt(Location(6, 2)), SectorContent::Empty);
    // The location outlives the starbase, so it can't be used to tell whether one is still there;
    // the cell can.
    EXPECT_EQ(sectors().getStarbaseLocation(), Location(6, 2));
    EXPECT_EQ(galaxy().getTotalStarbases(), 1);
    EXPECT_FALSE(sectors().destroyStarbase());
    EXPECT_EQ(galaxy().getTotalStarbases(), 0);
}
