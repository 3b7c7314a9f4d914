/*
 * Tests the checker that compares a quadrant's sector map with its enemy list, its counts and the
 * ship's sector. A sound scene is built on top of the game fixture, one thing is broken in it, and
 * the returned list of fault texts is compared whole, so wording and order both count. Further
 * tests run the checker on maps made by entering a quadrant under many seeds, and confirm that the
 * aborting variant ends the process with the same texts.
 */
#include <functional>
#include <string>
#include <vector>

#include "galaxy/MapInvariants.h"
#include "support/GameFixture.h"

using Faults = std::vector<std::string>;

// What a case may break.
struct Scene {
    // The members are references, so a case can change the game through a const Scene.
    Quadrant& quadrant;
    SectorMap& map;
    Ship& ship;
};

class MapInvariantsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        buildScene();
    }

    // The ship at (4, 4) with two enemy ships and a starbase in its quadrant.
    void buildScene() {
        addEnemy(Location(2, 7), 200);
        addEnemy(Location(6, 1), 150);
        addStarbase(Location(8, 8));
    }

    // Undoes the previous case's damage; without it faults would add up from case to case.
    void rebuildScene() {
        resetGame();
        buildScene();
    }

    Faults faults() { return sectorMapFaults(shipQuadrant(), ship().location); }
};

TEST_F(MapInvariantsTest, ASoundMapHasNoFaults) { EXPECT_EQ(faults(), Faults{}); }

TEST_F(MapInvariantsTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void(const Scene&)> breakMap;
        Faults expected;
    };
    // Cell counts and positions are checked apart, so one break can give one fault or two.
    // Clearing an enemy ship's cell fails both checks, but moving the ship away leaves its old
    // cell behind: the count still matches 2 and just the position is reported.
    const Case cases[] = {
        {"a second Ship cell",
         [](const Scene& s) { s.map.cellAt(Location(1, 1)) = SectorContent::Ship; },
         {"2 Ship cells instead of one"}},
        {"the ship's cell left Empty",
         [](const Scene& s) { s.map.clearCell(Location(4, 4)); },
         {"0 Ship cells instead of one", "no Ship cell at the ship's sector (4, 4)"}},
        {"the ship moved without its cell",
         [](const Scene& s) { s.ship.location = Location(5, 5); },
         {"no Ship cell at the ship's sector (5, 5)"}},
        {"an enemy ship's cell cleared",
         [](const Scene& s) { s.map.clearCell(Location(2, 7)); },
         {"no Enemy cell under the enemy ship at (2, 7)", "1 Enemy cells for 2 live enemy ships"}},
        {"an enemy ship moved without its cell",
         [](const Scene& s) { s.map.getEnemies().front().moveTo(Location(3, 3)); },
         {"no Enemy cell under the enemy ship at (3, 3)"}},
        {"a destroyed enemy ship left in the list",
         [](const Scene& s) {
             // 200 - 1000 puts the energy below zero, which marks the ship destroyed. With its
             // cell and count also gone, the one live ship matches the one Enemy cell, and the
             // leftover list entry is the sole fault.
             s.map.getEnemies().front().reduceEnergy(1000);
             s.map.clearCell(Location(2, 7));
             s.quadrant.addEnemies(-1);
         },
         {"2 enemy ships listed, the quadrant counts 1"}},
        {"the quadrant counts an enemy ship more than the list",
         [](const Scene& s) { s.quadrant.addEnemies(1); },
         {"2 enemy ships listed, the quadrant counts 3"}},
        {"a stray Enemy cell",
         [](const Scene& s) { s.map.cellAt(Location(7, 7)) = SectorContent::Enemy; },
         {"3 Enemy cells for 2 live enemy ships"}},
        {"the starbase's cell cleared",
         [](const Scene& s) { s.map.clearCell(Location(8, 8)); },
         {"no Starbase cell at the starbase's sector (8, 8)",
          "0 Starbase cells, the quadrant counts 1"}},
        {"a Starbase cell after the starbase is gone",
         [](const Scene& s) { s.quadrant.removeStarbase(); },
         {"1 Starbase cells, the quadrant counts 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rebuildScene();
        c.breakMap({shipQuadrant(), shipQuadrant().getSectors(), ship()});
        EXPECT_EQ(faults(), c.expected);
    }
}

TEST_F(MapInvariantsTest, EveryEntryLeavesASoundMap) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        Quadrant& quadrant = galaxy().getQuadrant(2, 3);
        // Starts from a blank quadrant, so counts from the previous seed can't carry over into
        // this one.
        quadrant = Quadrant();
        quadrant.generate(2, 3);
        quadrant.placeStarbase();
        ship().setQuadrantLocation(Location(2, 3));
        quadrant.enter(ship(), "");
        EXPECT_EQ(sectorMapFaults(quadrant, ship().location), Faults{});
    }
}

TEST_F(MapInvariantsTest, ABrokenMapAbortsTheGame) {
    sectors().clearCell(Location(6, 1));
    // The statement runs in a child process, so the abort doesn't end the test run. The expected
    // text is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(abortOnSectorMapFaults(shipQuadrant(), ship().location),
                 "The sector map of quadrant .* is broken:\n"
                 "  no Enemy cell under the enemy ship at \\(6, 1\\)\n"
                 "  1 Enemy cells for 2 live enemy ships\n");
}
