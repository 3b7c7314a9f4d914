#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/ScreenText.h"

namespace {

// A map row from one letter a sector: . * B Z V.
std::string row(const std::string& sectors) {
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

}  // namespace

using ShortScanTest = GameFixture;

TEST_F(ShortScanTest, PrintsTheMapBesideTheEightLinePanel) {
    game().setClock(3000.5, 3030);
    placeShip(Location(4, 4), Location(3, 1));
    addStar(Location(2, 7));
    addStarbase(Location(8, 8));
    addEnemy(Location(6, 3), 200);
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
    EXPECT_EQ(ship().getShields().getLevel(), 400);
    EXPECT_EQ(ship().getEnergy(), 2345);
}

TEST_F(ShortScanTest, WholeStardatePrintsWithoutADecimalPoint) {
    game().setClock(2300, 2330);

    command("SRS");

    const std::vector<std::string> lines = outputLines();
    ASSERT_GT(lines.size(), 1U);
    EXPECT_EQ(lines[1], row("........") + "    Stardate            2300");
}

TEST_F(ShortScanTest, ConditionComesFromEnergyEnemiesAndDocking) {
    struct Case {
        const char* what;
        int energy;
        bool enemyHere;
        bool docked;
        const char* condition;
    };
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
        galaxy() = Galaxy();
        placeShip(Location(4, 4), Location(4, 4));
        ship().undock();
        if (c.docked) {
            addStarbase(Location(4, 5));
            ship().dock();
        }
        setEnergy(c.energy);
        if (c.enemyHere) {
            addEnemy(Location(1, 1), 200);
        }
        galaxy().addEnemies(galaxy().getQuadrant(8, 8), 1);

        command("SRS");

        std::vector<std::string> lines = outputLines();
        if (c.docked) {
            ASSERT_FALSE(lines.empty()) << c.what;
            lines.erase(lines.begin());
        }
        ASSERT_EQ(lines.size(), 11U) << c.what;
        EXPECT_EQ(lines[2].substr(24), std::string("    Condition           ") + c.condition)
            << c.what;
    }
}

// Docking refills the reserve, not the shields: whatever they held is lost at every scan.
TEST_F(ShortScanTest, DockedScanDropsTheShieldsEachTime) {
    addStarbase(Location(4, 5));
    ship().dock();
    setEnergy(2800);
    setShields(500);

    for (int scan = 1; scan <= 2; ++scan) {
        command("SRS");
        const std::vector<std::string> lines = outputLines();
        ASSERT_EQ(lines.size(), 12U) << "scan " << scan;
        EXPECT_EQ(lines[0], "Shields dropped for docking purposes.") << "scan " << scan;
        EXPECT_EQ(lines[1], SHORT_SCAN_EDGE) << "scan " << scan;
        EXPECT_EQ(lines[3], row("........") + "    Condition           DOCKED") << "scan " << scan;
        EXPECT_EQ(lines[5], row("...VB...") + "    Sector              (4, 4)") << "scan " << scan;
        EXPECT_EQ(lines[8], row("........") + "    Shields  0") << "scan " << scan;
        EXPECT_EQ(ship().getShields().getLevel(), 0);
        EXPECT_EQ(ship().getEnergy(), 2800);
    }
}

TEST_F(ShortScanTest, DamagedScannerShowsNothingAndKeepsTheShields) {
    addStarbase(Location(4, 5));
    ship().dock();
    setShields(500);
    ship().getShortScan().inflictDamage(1);

    EXPECT_TRUE(command("SRS"));

    EXPECT_EQ(outputLines(), (std::vector<std::string>{"", "*** Short Range Scan is out ***"}));
    EXPECT_EQ(ship().getShields().getLevel(), 500);
}
