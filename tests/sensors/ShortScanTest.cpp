/*
 * Checks the SRS command, which prints the ship's quadrant as a map of sectors with a status panel
 * beside it. Helpers build the expected map rows from letters and cut the eight map rows out of
 * the output, so a test can look at one panel line by name. The scan is not read-only: while the
 * ship is docked it first drops the shields and says so on an extra line, which shifts all the
 * rest down by one. Tests that dock must allow for that line when they count or index.
 */
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/ScreenText.h"

namespace {

// A map row from one letter a sector: . * B Z V.
std::string row(const std::string& sectors) {
    // Each sector becomes three characters, so eight letters give the 24 columns that stand before
    // the panel text.
    std::string text;
    for (const char sector : sectors) {
        switch (sector) {
            case '*': text += " * "; break;
            case 'B': text += ">B<"; break;
            case 'Z': text += "]Z["; break;
            case 'V': text += "<V>"; break;
            default: text += " . "; break;
        }
    }
    return text;
}

// The scan's eight map rows with the panel beside them, which come after `before` lines and the
// scan's upper edge.
std::vector<std::string> mapRows(const std::vector<std::string>& lines,
                                 const std::size_t before = 0) {
    // Skips the upper edge as well as the lines before it.
    const std::size_t first = before + 1;
    if (lines.size() < first + 8) {
        // Too little output gives an empty list, so a size check in the test fails instead of the
        // copy running past the end.
        return {};
    }
    return {lines.begin() + first, lines.begin() + first + 8};
}

// The panel's lines, by map row.
enum PanelRow { STARDATE, CONDITION, QUADRANT, SECTOR, TORPEDOES, ENERGY, SHIELDS, ENEMIES };

}  // namespace

using ShortScanTest = GameFixture;

TEST_F(ShortScanTest, PrintsTheMapBesideTheEightLinePanel) {
    game().setClock(3000.5, 3030);
    placeShip(Location(4, 4), Location(3, 1));
    addStar(Location(2, 7));
    addStarbase(Location(8, 8));
    addEnemy(Location(6, 3), 200);
    // Three enemies elsewhere and the one placed here make the panel's total of 4, which counts
    // the galaxy and not just this quadrant.
    galaxy().addEnemies(galaxy().getQuadrant(1, 1), 3);
    setEnergy(2345);
    setShields(400);

    EXPECT_TRUE(command("SRS"));

    EXPECT_EQ(outputLines(), (std::vector<std::string>{
                                 SHORT_SCAN_EDGE,
                                 row("........") + "    Stardate            3000.5",
                                 row("......*.") + "    Condition           *RED*",
                                 row("V.......") + "    Quadrant            (4, 4)",
                                 row("........") + "    Sector              (3, 1)",
                                 row("........") + "    Photon Torpedos  10",
                                 row("..Z.....") + "    Total Energy        2345",
                                 row("........") + "    Shields  400",
                                 row(".......B") + "    Zorathis  4",
                                 SHORT_SCAN_EDGE,
                                 "",
                             }));
    // Without docking, the scan leaves the shields and the reserve as they were.
    EXPECT_EQ(ship().getShields().getLevel(), 400);
    EXPECT_EQ(ship().getEnergy(), 2345);
}

TEST_F(ShortScanTest, WholeStardatePrintsWithoutADecimalPoint) {
    // The stardate shows decimals only when it has any: 2300 here, against 3000.5 in the test
    // above.
    game().setClock(2300, 2330);

    command("SRS");

    const std::vector<std::string> rows = mapRows(outputLines());
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows[STARDATE], row("........") + "    Stardate            2300");
}

TEST_F(ShortScanTest, ConditionComesFromEnergyEnemiesAndDocking) {
    struct Case {
        const char* what;
        int energy;
        bool enemyHere;
        bool docked;
        const char* condition;
    };
    // Docking outranks an enemy in the quadrant, and an enemy outranks low energy. The energy
    // limit is exclusive: 300 is still GREEN and 299 is YELLOW.
    const Case cases[] = {
        {"full energy", 3000, false, false, "GREEN"},
        {"energy at the threshold", 300, false, false, "GREEN"},
        {"energy below the threshold", 299, false, false, "YELLOW"},
        {"an enemy ship here", 3000, true, false, "*RED*"},
        {"an enemy ship here and low energy", 299, true, false, "*RED*"},
        {"docked", 3000, false, true, "DOCKED"},
        {"docked with an enemy ship here and low energy", 299, true, true, "DOCKED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the enemies and starbases of the case before; an enemy left in the ship's quadrant
        // would turn the next condition red.
        galaxy() = Galaxy();
        placeShip(Location(4, 4), Location(4, 4));
        ship().undock();
        if (c.docked) {
            addStarbase(Location(4, 5));
            ship().dock();
        }
        // Set after docking, because docking refills the reserve and would undo the 299 of the
        // last case.
        setEnergy(c.energy);
        if (c.enemyHere) {
            addEnemy(Location(1, 1), 200);
        }
        // An enemy in a far quadrant must not change the condition; only one in the ship's own
        // quadrant does.
        galaxy().addEnemies(galaxy().getQuadrant(8, 8), 1);

        command("SRS");

        // Docking drops the shields first, on a line of its own.
        const std::size_t before = c.docked ? 1 : 0;
        const std::vector<std::string> lines = outputLines();
        // Two edges, eight map rows and the closing empty line make 11.
        ASSERT_EQ(lines.size(), before + 11U);
        const std::vector<std::string> rows = mapRows(lines, before);
        // Cuts off the 24 map columns, because the map differs between cases and only the
        // condition matters here.
        EXPECT_EQ(rows[CONDITION].substr(24),
                  std::string("    Condition           ") + c.condition);
    }
}

// Docking refills the reserve, not the shields: whatever they held is lost at every scan.
TEST_F(ShortScanTest, DockedScanDropsTheShieldsEachTime) {
    addStarbase(Location(4, 5));
    ship().dock();
    setEnergy(2800);
    setShields(500);

    // The second scan starts with the shields already at 0 and still prints the message. The
    // reserve stays at 2800 both times, so the 500 held by the shields is not paid back into it.
    for (int scan = 1; scan <= 2; ++scan) {
        SCOPED_TRACE("scan " + std::to_string(scan));
        command("SRS");
        const std::vector<std::string> lines = outputLines();
        ASSERT_EQ(lines.size(), 12U);
        EXPECT_EQ(lines.front(), "Shields dropped for docking purposes.");
        EXPECT_EQ(lines.at(1), SHORT_SCAN_EDGE);
        const std::vector<std::string> rows = mapRows(lines, 1);
        EXPECT_EQ(rows[CONDITION], row("........") + "    Condition           DOCKED");
        EXPECT_EQ(rows[SECTOR], row("...VB...") + "    Sector              (4, 4)");
        EXPECT_EQ(rows[SHIELDS], row("........") + "    Shields  0");
        EXPECT_EQ(ship().getShields().getLevel(), 0);
        EXPECT_EQ(ship().getEnergy(), 2800);
    }
}

TEST_F(ShortScanTest, DamagedScannerShowsNothingAndKeepsTheShields) {
    addStarbase(Location(4, 5));
    ship().dock();
    setShields(500);
    // Takes the amount of damage as a positive number, whereas setDamage is given the resulting
    // state, which is negative for a broken device.
    ship().getShortScan().inflictDamage(1);

    EXPECT_TRUE(command("SRS"));

    EXPECT_EQ(outputLines(), (std::vector<std::string>{"", "*** Short Range Scan is out ***"}));
    // Although the ship is docked, the shields survive: a scanner that is out stops the command
    // before it drops them.
    EXPECT_EQ(ship().getShields().getLevel(), 500);
}
