/*
 * Checks the LRS command, which prints the three by three block of quadrants around the ship and
 * marks those on the map as known. Tests place the ship, add enemies and starbases to whole
 * quadrants, run the command and compare the printed cells or the known flags. Cells beyond the
 * galaxy's edge print as asterisks, and a damaged scanner neither prints the block nor marks
 * anything.
 */
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/ScreenText.h"

class LongScanTest : public GameFixture {
protected:
    // Changes the quadrant's count, which is what the scan prints; no sector is chosen for the
    // ships.
    void addEnemiesTo(const Location& quadrant, const int count) {
        galaxy().addEnemies(galaxy().getQuadrant(quadrant), count);
    }
    void addStarbaseTo(const Location& quadrant) {
        galaxy().addStarbase(galaxy().getQuadrant(quadrant));
    }
};

TEST_F(LongScanTest, ShowsTheBlockAroundTheShip) {
    // The block covers rows 3 to 5 and columns 4 to 6, with the ship's own quadrant in the middle.
    // The first digit of a cell counts enemies and the second starbases, so two enemies in (3, 4)
    // make 200 at the upper left and the starbase in (3, 6) makes 010 at the upper right.
    placeShip(Location(4, 5), Location(2, 2));
    addEnemiesTo(Location(3, 4), 2);
    addStarbaseTo(Location(3, 6));
    addEnemiesTo(Location(4, 5), 3);
    addStarbaseTo(Location(5, 5));
    addEnemiesTo(Location(5, 6), 1);

    EXPECT_TRUE(command("LRS"));

    EXPECT_EQ(outputLines(), (std::vector<std::string>{
                                 "Long Range Scan for Quadrant (4, 5)",
                                 LONG_SCAN_SEPARATOR,
                                 ": 200 : 000 : 010 :",
                                 LONG_SCAN_SEPARATOR,
                                 ": 000 : 300 : 000 :",
                                 LONG_SCAN_SEPARATOR,
                                 ": 000 : 010 : 100 :",
                                 LONG_SCAN_SEPARATOR,
                                 "",
                             }));
    // Both are still at their starting values: a scan costs neither energy nor time.
    EXPECT_EQ(ship().getEnergy(), 3000);
    EXPECT_DOUBLE_EQ(game().getStardate(), 3000);
}

TEST_F(LongScanTest, InACornerFiveCellsLieOutside) {
    // Row 0 and column 9 do not exist, which takes three cells from the top and two more from the
    // right. The enemy in (2, 7) shows at the lower left.
    placeShip(Location(1, 8), Location(4, 4));
    addEnemiesTo(Location(2, 7), 1);

    command("LRS");

    EXPECT_EQ(outputLines(), (std::vector<std::string>{
                                 "Long Range Scan for Quadrant (1, 8)",
                                 LONG_SCAN_SEPARATOR,
                                 ": *** : *** : *** :",
                                 LONG_SCAN_SEPARATOR,
                                 ": 000 : 000 : *** :",
                                 LONG_SCAN_SEPARATOR,
                                 ": 100 : 000 : *** :",
                                 LONG_SCAN_SEPARATOR,
                                 "",
                             }));
}

TEST_F(LongScanTest, MarksTheScannedQuadrantsKnown) {
    placeShip(Location(1, 1), Location(4, 4));

    command("LRS");

    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            // All 64 quadrants are checked, so marking too many fails as well as marking too few.
            // From (1, 1) only four cells of the block are on the map.
            EXPECT_EQ(galaxy().getQuadrant(row, column).isKnown(), row <= 2 && column <= 2)
                << row << ", " << column;
        }
    }
}

TEST_F(LongScanTest, DamagedSensorsShowAndMarkNothing) {
    // A negative value puts the scanner out. The ship's own quadrant, (4, 4), would be the middle
    // of the block, so it serves to show that nothing was marked.
    ship().getLongScan().setDamage(-1);

    EXPECT_TRUE(command("LRS"));

    EXPECT_EQ(outputLines(), (std::vector<std::string>{"", "*** Long Range Scan is out ***"}));
    EXPECT_FALSE(galaxy().getQuadrant(4, 4).isKnown());
}
