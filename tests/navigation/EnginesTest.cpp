#include <iostream>
#include <string>
#include <vector>

#include "game/Random.h"
#include "support/GameFixture.h"

namespace {

const std::string SCAN_EDGE = "------------------------";
const std::string EMPTY_ROW = " .  .  .  .  .  .  .  . ";

// The random event of a move strikes at a first draw below 0.2; this seed avoids it.
void seedQuietTransit() {
    for (unsigned seed = 1;; ++seed) {
        seedRandom(seed);
        if (randomUnit() >= 0.2) {
            seedRandom(seed);
            return;
        }
    }
}

// Names the quadrant and gives it stars, but no enemy ship and no starbase.
void generateQuiet(Quadrant& quadrant, const int row, const int column) {
    for (unsigned seed = 1;; ++seed) {
        seedRandom(seed);
        if (randomInt(100) <= 80 && randomInt(100) <= 96) {
            seedRandom(seed);
            quadrant.generate(row, column);
            return;
        }
    }
}

const std::vector<std::string> PERIMETER_REPORT = {
    "Warp Factor (0-8): LT. Nalei reports:",
    "  Message from Navarchia Command:",
    "",
    "  Permission to attempt crossing of galactic perimeter",
    "  is hereby *denied*. Shut down your engines.",
    "",
    "Chief Engineer Brann reports:",
};

}  // namespace

using EnginesTest = GameFixture;

TEST_F(EnginesTest, RefusedMoveSpendsNothingAndLetsNoEnemyAct) {
    struct Case {
        std::string typed;
        int energy;
        int shields;
        bool shieldsDamaged;
        bool enginesDamaged;
        std::vector<std::string> lines;
        std::string unread;
    };
    const Case cases[] = {
        {"0\n",
         3000,
         0,
         false,
         false,
         {"Course (1-9): ", "Lt. Tamo reports:", "  Incorrect course data, sir!", ""},
         ""},
        {"1\n0\n", 3000, 0, false, false, {"Course (1-9): ", "Warp Factor (0-8): "}, ""},
        {"1\n-0.5\n", 3000, 0, false, false, {"Course (1-9): ", "Warp Factor (0-8): "}, ""},
        {"1\nfast\n", 3000, 0, false, false, {"Course (1-9): ", "Warp Factor (0-8): "}, "fast"},
        {"1\n8.5\n",
         3000,
         0,
         false,
         false,
         {"Course (1-9): ", "Warp Factor (0-8): Chief Engineer Brann reports:",
          "  The engines won't take warp 8.5", "", "Maximum speed = Warp 8", " "},
         ""},
        {"1\n0.5\n",
         3000,
         0,
         false,
         true,
         {"Course (1-9): ",
          "Warp Factor (0-0.2): Warp Engines are damaged. Maximum speed = Warp 0.2", " "},
         ""},
        // 2.5 needs 20 sectors' worth of the reserve.
        {"1\n2.5\n",
         19,
         100,
         false,
         false,
         {"Course (1-9): ", "Warp Factor (0-8): Engineering reports:",
          "  Insufficient energy available for maneuvering at warp 2.5", "",
          "Deflector Control Room acknowledges:",
          "  100 units of energy presently deployed to shields."},
         ""},
        {"1\n2.5\n",
         19,
         100,
         true,
         false,
         {"Course (1-9): ", "Warp Factor (0-8): Engineering reports:",
          "  Insufficient energy available for maneuvering at warp 2.5", ""},
         ""},
        {"1\n2.5\n",
         19,
         19,
         false,
         false,
         {"Course (1-9): ", "Warp Factor (0-8): Engineering reports:",
          "  Insufficient energy available for maneuvering at warp 2.5", ""},
         ""},
    };
    const Enemy& enemy = addEnemy(Location(1, 1), 200);
    for (const Case& c : cases) {
        setEnergy(c.energy);
        setShields(c.shields);
        ship().getShields().setDamage(c.shieldsDamaged ? -1 : 0);
        ship().getEngines().setDamage(c.enginesDamaged ? -1 : 0);
        seedRandom(3);
        const int nextDraw = rawDraw();
        seedRandom(3);

        EXPECT_TRUE(command("NAV", c.typed)) << c.typed;

        EXPECT_EQ(outputLines(), c.lines) << c.typed;
        EXPECT_EQ(ship().getEnergy(), c.energy) << c.typed;
        EXPECT_EQ(ship().getShields().getLevel(), c.shields) << c.typed;
        EXPECT_EQ(game().getStardate(), 3000) << c.typed;
        EXPECT_EQ(ship().location, Location(4, 4)) << c.typed;
        EXPECT_EQ(enemy.getLocation(), Location(1, 1)) << c.typed;
        EXPECT_EQ(enemy.getEnergy(), 200) << c.typed;
        EXPECT_EQ(rawDraw(), nextDraw) << "nothing random happened: " << c.typed;
        if (!c.unread.empty()) {
            std::cin.clear();
            std::string word;
            std::cin >> word;
            EXPECT_EQ(word, c.unread);
        }
    }
}

TEST_F(EnginesTest, DamagedDriveStillCrawlsAtWarpPointTwo) {
    ship().getEngines().setDamage(-1);
    seedQuietTransit();

    EXPECT_TRUE(command("NAV", "1\n0.2\n"));

    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[1], "Warp Factor (0-0.2): " + SCAN_EDGE);
    EXPECT_EQ(ship().location, Location(4, 6));
    EXPECT_EQ(ship().getEnergy(), 3000 - 12);
    EXPECT_EQ(game().getStardate(), 3001);
}

TEST_F(EnginesTest, WarpFactorGivesTheSectorsTravelledTheEnergyAndTheTime) {
    // Course 1 (right) from sector (4, 4) of quadrant (4, 4); a move costs its sectors + 10.
    struct Case {
        float warp;
        Location quadrant;
        Location sector;
        int cost;
        double days;
    };
    const Case cases[] = {
        {0.05F, Location(4, 4), Location(4, 4), 10, 1},  // 0 sectors
        {0.2F, Location(4, 4), Location(4, 6), 12, 1},
        {0.5F, Location(4, 4), Location(4, 8), 14, 1},
        {1, Location(4, 5), Location(4, 4), 18, 1},
        {3, Location(4, 7), Location(4, 4), 34, 3},
        {8, Location(4, 8), Location(4, 7), 74, 8},  // held at the galaxy's edge
    };
    for (const Case& c : cases) {
        placeShip(Location(4, 4), Location(4, 4));
        setEnergy(3000);
        game().setClock(3000, 3030);
        seedQuietTransit();

        EXPECT_TRUE(command("NAV", "1\n" + std::to_string(c.warp) + "\n")) << c.warp;

        EXPECT_EQ(ship().getQuadrantLocation(), c.quadrant) << c.warp;
        EXPECT_EQ(ship().location, c.sector) << c.warp;
        EXPECT_EQ(sectors().cellAt(c.sector), SectorContent::Ship) << c.warp;
        EXPECT_EQ(ship().getEnergy(), 3000 - c.cost) << c.warp;
        EXPECT_DOUBLE_EQ(game().getStardate(), 3000 + c.days) << c.warp;
        output();
    }
}

TEST_F(EnginesTest, ShieldsCoverWhatTheReserveLacks) {
    // Warp 0.25 travels 2 sectors for 12 units.
    struct Case {
        int energy;
        int shields;
        int energyAfter;
        int shieldsAfter;
        std::string reportLine;
    };
    const std::string supplied = "Shield Control supplies energy to complete maneuver.";
    const Case cases[] = {
        {12, 100, 0, 100, SCAN_EDGE},
        {2, 100, 0, 90, supplied},
        {2, 4, -6, 0, supplied},
    };
    for (const Case& c : cases) {
        placeShip(Location(4, 4), Location(4, 4));
        setEnergy(c.energy);
        setShields(c.shields);
        seedQuietTransit();

        command("NAV", "1\n0.25\n");

        const std::vector<std::string> lines = outputLines();
        ASSERT_GE(lines.size(), 3U);
        EXPECT_EQ(lines[1], "Warp Factor (0-8): " + c.reportLine) << c.energy << "/" << c.shields;
        if (c.reportLine == supplied) {
            EXPECT_EQ(lines[2], "");
        }
        EXPECT_EQ(ship().getEnergy(), c.energyAfter) << c.energy << "/" << c.shields;
        EXPECT_EQ(ship().getShields().getLevel(), c.shieldsAfter) << c.energy << "/" << c.shields;
    }
}

TEST_F(EnginesTest, MoveEndingNextToAStarbaseDocksResuppliesAndTheScanShowsIt) {
    addStarbase(Location(4, 7));
    setEnergy(1000);
    setShields(500);
    seedQuietTransit();

    command("NAV", "1\n0.25\n");

    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[1], "Warp Factor (0-8): Shields dropped for docking purposes.");
    EXPECT_EQ(lines[2], SCAN_EDGE);
    EXPECT_EQ(lines[4], EMPTY_ROW + "    Condition           DOCKED");
    EXPECT_EQ(ship().location, Location(4, 6));
    EXPECT_TRUE(ship().isDocked());
    EXPECT_EQ(ship().getEnergy(), Ship::FULL_ENERGY);
    EXPECT_EQ(ship().getShields().getLevel(), 0);
}

// Nothing announces docking but the scan; without it, damage control's repair offer shows it.
TEST_F(EnginesTest, DockingWithTheScanDamagedShowsOnlyInDamageControlsOffer) {
    addStarbase(Location(4, 7));
    ship().getShortScan().setDamage(-1);
    seedQuietTransit();

    command("NAV", "1\n0.25\n");

    EXPECT_TRUE(ship().isDocked());
    const std::string moved = output();
    EXPECT_EQ(moved.find("DOCKED"), std::string::npos) << moved;
    EXPECT_EQ(moved.find("dock"), std::string::npos) << moved;
    EXPECT_NE(moved.find("*** Short Range Scan is out ***"), std::string::npos) << moved;

    command("DAM", "n\n");

    EXPECT_NE(output().find("Will you authorize the repair order (Y/N)?"), std::string::npos);
}

TEST_F(EnginesTest, MoveStoppedInFrontOfAnObjectReportsBadNavigation) {
    struct Case {
        Location quadrant;
        bool starbase;  // else a star
        bool docks;
        int energyAfter;
    };
    const Case cases[] = {
        {Location(4, 4), true, true, Ship::FULL_ENERGY},
        {Location(5, 5), false, false, 3000 - 18},
    };
    for (const Case& c : cases) {
        placeShip(c.quadrant, Location(4, 4));
        setEnergy(3000);
        if (c.starbase) {
            addStarbase(Location(4, 6));
        } else {
            addStar(Location(4, 6));
        }
        seedQuietTransit();

        command("NAV", "1\n1\n");

        const std::vector<std::string> lines = outputLines();
        ASSERT_GE(lines.size(), 3U);
        EXPECT_EQ(lines[1],
                  "Warp Factor (0-8): Warp Engines shut down at sector (4, 5) due to bad "
                  "navigation.");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(ship().location, Location(4, 5));
        EXPECT_EQ(sectors().cellAt(Location(4, 5)), SectorContent::Ship);
        EXPECT_EQ(ship().isDocked(), c.docks);
        EXPECT_EQ(ship().getEnergy(), c.energyAfter);
    }
}

TEST_F(EnginesTest, DockedShipMeetsTheVolleyUnderStarbaseShieldsAndUndocksAsItLeaves) {
    addStarbase(Location(4, 3));
    const Enemy& enemy = addEnemy(Location(1, 1), 200);
    ship().dock();
    // The enemy ship's jump must keep clear of the ship's way down column 4, and the move must
    // bring no random event.
    const int sectorsDown = 4;
    for (unsigned seed = 1;; ++seed) {
        seedRandom(seed);
        const Location landing = randomLocation();
        if (landing.column != 4 && landing != Location(4, 3) && randomUnit() >= 0.2) {
            seedRandom(seed);
            break;
        }
    }

    command("NAV", "7\n0.5\n");

    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines[1], "Warp Factor (0-8): Starbase shields protect the Valkoranth.");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], SCAN_EDGE);
    EXPECT_EQ(ship().location, Location(4 + sectorsDown, 4));
    EXPECT_FALSE(ship().isDocked());
    EXPECT_EQ(ship().getEnergy(), Ship::FULL_ENERGY - 14);
    EXPECT_EQ(enemy.getEnergy(), 200);
}

TEST_F(EnginesTest, AcceptedMoveLetsTheEnemiesFireFirstAndStillCompletesWhenTheyWin) {
    const Enemy& enemy = addEnemy(Location(1, 1), 100);

    EXPECT_TRUE(command("NAV", "1\n0.05\n"));

    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 4U);
    EXPECT_NE(lines[1].find(" unit hit on Valkoranth from sector "), std::string::npos);
    EXPECT_EQ(lines[2], "The Valkoranth has been destroyed. ");
    EXPECT_TRUE(ship().isLost());
    EXPECT_GE(enemy.getEnergy(), 25);
    EXPECT_LE(enemy.getEnergy(), 33);
    EXPECT_EQ(ship().getEnergy(), 3000 - 10);
    EXPECT_EQ(game().getStardate(), 3001);
}

TEST_F(EnginesTest, CrossingIntoAnotherQuadrantEntersIt) {
    placeShip(Location(4, 4), Location(4, 8));
    Quadrant& start = shipQuadrant();
    generateQuiet(galaxy().getQuadrant(4, 5), 4, 5);
    seedQuietTransit();

    command("NAV", "1\n0.125\n");

    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines[1], "Warp Factor (0-8): Now entering Betelgeuse quadrant...");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], SCAN_EDGE);
    EXPECT_EQ(ship().getQuadrantLocation(), Location(4, 5));
    EXPECT_EQ(ship().location, Location(4, 1));
    EXPECT_EQ(sectors().cellAt(Location(4, 1)), SectorContent::Ship);
    EXPECT_EQ(start.getSectors().cellAt(Location(4, 8)), SectorContent::Empty);
}

TEST_F(EnginesTest, GalacticPerimeterHoldsTheShipWithNavarchiaCommandsRefusal) {
    // Up from sector (2, 4) of the top quadrant row: held at sector (1, 4), where it started.
    placeShip(Location(1, 4), Location(2, 4));
    generateQuiet(shipQuadrant(), 1, 4);
    seedQuietTransit();

    command("NAV", "3\n0.625\n");

    std::vector<std::string> expected = PERIMETER_REPORT;
    expected.insert(expected.end(),
                    {"  Warp Engines shut down at sector (1, 4), quadrant (1, 4).", SCAN_EDGE});
    std::vector<std::string> lines = outputLines();
    lines.erase(lines.begin());
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ship().getQuadrantLocation(), Location(1, 4));
    EXPECT_EQ(ship().location, Location(1, 4));
    EXPECT_EQ(sectors().cellAt(Location(1, 4)), SectorContent::Ship);
    EXPECT_EQ(ship().getEnergy(), 3000 - 15);
}

TEST_F(EnginesTest, SlantingIntoTheNextQuadrantAlongThePerimeterEntersIt) {
    // Up and right from sector (1, 8) of quadrant (1, 4): the row is held, the column crosses.
    placeShip(Location(1, 4), Location(1, 8));
    Quadrant& start = shipQuadrant();
    generateQuiet(galaxy().getQuadrant(1, 5), 1, 5);
    seedQuietTransit();

    command("NAV", "2\n1\n");

    std::vector<std::string> expected = PERIMETER_REPORT;
    expected.insert(expected.end(), {"  Warp Engines shut down at sector (1, 8), quadrant (1, 5).",
                                     "Now entering Sirius quadrant...", "", SCAN_EDGE});
    std::vector<std::string> lines = outputLines();
    lines.erase(lines.begin());
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ship().getQuadrantLocation(), Location(1, 5));
    EXPECT_EQ(ship().location, Location(1, 8));
    EXPECT_EQ(sectors().cellAt(Location(1, 8)), SectorContent::Ship);
    EXPECT_EQ(start.getSectors().cellAt(Location(1, 8)), SectorContent::Empty);
}

TEST_F(EnginesTest, MovePastTheDeadlineShowsNoScanAndEndsTheGame) {
    struct Case {
        double now;
        bool withinDeadline;
    };
    const Case cases[] = {{3029, true}, {3029.5, false}};
    for (const Case& c : cases) {
        placeShip(Location(4, 4), Location(4, 4));
        game().setClock(c.now, 3030);
        seedQuietTransit();

        EXPECT_EQ(command("NAV", "1\n0.5\n"), c.withinDeadline) << c.now;

        const std::vector<std::string> lines = outputLines();
        ASSERT_EQ(lines.size() > 2, c.withinDeadline) << c.now;
        EXPECT_EQ(lines[1], "Warp Factor (0-8): " + (c.withinDeadline ? SCAN_EDGE : ""));
        EXPECT_DOUBLE_EQ(game().getStardate(), c.now + 1);
    }
}
